"""The ground, sky and buildings of the three race locations. Every terrain reaches 700 m from
the middle and the fog closes at 380 m, so from anywhere inside the 300 m radio range, at any
height, the view ends in fog over ground and never at the edge of the world."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
EXTENT = [1400, 1400]
RESOLUTION = 221


def look(top, horizon, ambient, sun_rotation, sun_colour):
    # The sky below the horizon takes the horizon's colour: past the fog there is nothing else.
    return [
        {"name": "Sun", "transform": {"rotation": sun_rotation},
         "components": [{"class": "Light", "settings": {"color": sun_colour, "intensity": 1.05}}]},
        {"name": "Look", "components": [{"class": "RenderSettings", "settings": {
            "ambientLight": ambient, "skyTopColor": top, "skyHorizonColor": horizon, "skyGroundColor": horizon,
            "fog": True, "fogMatchesSky": True, "fogMode": "Linear", "fogStartDistance": 120,
            "fogEndDistance": 380}}]},
    ]


def common():
    return [{"name": "IAPManager", "components": [{"class": "InventoryListener"}]}]


def start_pads(starts, name="Start_Pad"):
    """Solid pads just under the ground at the tracks' start points. A resting drone's thin body
    can sink through the height field's large cells at some spots (it tumbles on landing and
    slips through); a pad catches it 2 cm down, hidden by the ground."""
    return [{"name": "%s_%d" % (name, i + 1), "tag": "terraines",
             "transform": {"position": [p[0], -0.52, p[2]]},
             "components": [{"class": "BoxCollider", "settings": {"size": [26, 1, 26]}}]}
            for i, p in enumerate(starts)]


def countryside():
    """Location 1: the test location's countryside widened, its wall moved off the tracks."""
    with open(os.path.join(ROOT, "prefabs/location_1_scenery.json")) as f:
        scenery = json.load(f)
    scenery["name"] = "Scenery_Race_1"
    for child in scenery["children"]:
        for component in child.get("components", []):
            settings = component.get("settings", {})
            if component["class"] == "Landscape":
                settings.update({"extent": EXTENT, "resolution": RESOLUTION})
            if "landscape" in settings:
                settings["landscape"] = {"object": "Scenery_Race_1/Terrain"}
    wall = {"name": "Wall", "transform": {"position": [-82, 6, -34], "rotation": [0, 90, 0]}, "components": [
        {"class": "BoxCollider", "settings": {"size": [40, 12, 1]}},
        {"class": "MeshFilter", "settings": {"shape": "Box", "size": [40, 12, 1], "color": [0.7, 0.66, 0.6, 1]}},
        {"class": "MeshRenderer"}]}
    water = {"name": "Water", "tag": "waters", "transform": {"position": [-40, 0, 0]}, "components": [
        {"class": "BoxCollider", "settings": {"size": [20, 0.2, 20]}},
        {"class": "MeshFilter", "settings": {"shape": "Cylinder", "size": [33, 0.1, 33],
                                             "color": [0.22, 0.46, 0.6, 1], "segments": 28}},
        {"class": "MeshRenderer", "settings": {"color": [1, 1, 1, 0.6], "castShadows": False}}]}
    # Everything that stands or walks here (tracks, crowds, marshals' bikes) keeps within 65 m of
    # the middle; the mesh covers the flat basin (95 m) and the start of its slopes.
    navmesh = {"name": "NavMesh", "components": [{"class": "NavMeshSurface", "settings": {
        "center": [0, 0, 0], "size": [220, 100, 220]}}]}
    return common() + look([0.27, 0.49, 0.83, 1], [0.8, 0.87, 0.93, 1], [0.44, 0.47, 0.54, 1], [48, -32, 0],
                           [1, 0.95, 0.86, 1]) + [scenery, navmesh, wall, water]


def building(name, position, yaw, size, floors, wall, roof, roof_height=0.0):
    return {"name": name, "transform": {"position": position, "rotation": [0, yaw, 0]}, "components": [
        {"class": "Building", "settings": {"size": size, "roofHeight": roof_height, "floors": floors,
                                           "wallColor": wall, "roofColor": roof}},
        {"class": "MeshRenderer"}]}


def quarry():
    """Location 2: a dry quarry valley, a flooded pit, rocks and the ruins of old sheds."""
    terrain = {"name": "Terrain", "tag": "terraines", "components": [{"class": "Landscape", "settings": {
        "seed": 31, "extent": EXTENT, "resolution": RESOLUTION, "hillHeight": 24, "mountainHeight": 85,
        "hillWavelength": 120, "basinCenter": [0, 0], "basinRadius": 105, "basinBlend": 55, "basinHeight": 0,
        "lakeCenter": [45, -60], "lakeRadius": 24, "lakeDepth": 3.5,
        "grassColor": [0.62, 0.56, 0.38, 1], "meadowColor": [0.7, 0.63, 0.44, 1], "dirtColor": [0.62, 0.46, 0.32, 1],
        "rockColor": [0.66, 0.6, 0.52, 1], "sandColor": [0.86, 0.78, 0.58, 1]}}, {"class": "MeshRenderer"}]}
    scatter = {"name": "Rocks", "components": [{"class": "Scatter", "settings": {
        "seed": 41, "landscape": {"object": "Scenery_Race_2/Terrain"}, "center": [0, 0], "clearRadius": 85,
        "radius": 330, "colliderRadius": 300, "treeCount": 35, "rockCount": 160, "bushCount": 60,
        "treeHeight": [5, 10], "maxSlope": 38, "dryHeight": 0.3, "chunkSize": 200,
        "treeColor": [0.42, 0.48, 0.25, 1], "rockColor": [0.62, 0.56, 0.48, 1], "bushColor": [0.5, 0.5, 0.28, 1]}}]}
    ruin = [0.7, 0.64, 0.55, 1]
    ruins = {"name": "Ruins", "children": [
        building("Ruin_1", [-70, 0, 40], 15, [12, 3.5, 8], 1, ruin, ruin),
        building("Ruin_2", [-80, 0, 62], 40, [8, 2.5, 8], 1, ruin, ruin),
        building("Ruin_3", [70, 0, 50], 70, [14, 5, 6], 1, [0.6, 0.55, 0.5, 1], ruin),
        building("Crusher", [-60, 0, -70], 0, [10, 12, 10], 3, [0.55, 0.5, 0.45, 1], [0.4, 0.3, 0.2, 1]),
    ]}
    water = {"name": "Water", "tag": "waters", "transform": {"position": [45, 0, -60]}, "components": [
        {"class": "BoxCollider", "settings": {"size": [30, 0.2, 30]}},
        {"class": "MeshFilter", "settings": {"shape": "Cylinder", "size": [47, 0.1, 47],
                                             "color": [0.2, 0.42, 0.45, 1], "segments": 28}},
        {"class": "MeshRenderer", "settings": {"color": [1, 1, 1, 0.65], "castShadows": False}}]}
    return common() + look([0.32, 0.52, 0.82, 1], [0.94, 0.87, 0.74, 1], [0.5, 0.47, 0.42, 1], [38, 120, 0],
                           [1, 0.92, 0.78, 1]) + [{"name": "Scenery_Race_2", "children": [terrain, scatter, ruins]},
                                                  water]


CITY_STREETS = [-120, -60, 0, 60, 120]   # street centre lines along x and along z, metres
STREET_WIDTH = 14


def city():
    """Location 3: a small town on flat ground: a grid of streets, blocks of houses, a square.
    The roads and blocks are scene objects under "City" for later traffic and missions."""
    terrain = {"name": "Terrain", "tag": "terraines", "components": [{"class": "Landscape", "settings": {
        "seed": 53, "extent": EXTENT, "resolution": RESOLUTION, "hillHeight": 18, "mountainHeight": 70,
        "hillWavelength": 110, "basinCenter": [0, 0], "basinRadius": 190, "basinBlend": 60, "basinHeight": 0,
        "lakeRadius": 0}}, {"class": "MeshRenderer"}]}
    woods = {"name": "Woods", "components": [{"class": "Scatter", "settings": {
        "seed": 59, "landscape": {"object": "City/Terrain"}, "center": [0, 0], "clearRadius": 185, "radius": 340,
        "colliderRadius": 300, "treeCount": 180, "rockCount": 20, "bushCount": 30, "treeHeight": [7, 15],
        "maxSlope": 34, "dryHeight": -0.05, "chunkSize": 200}}]}
    roads = []
    span = CITY_STREETS[-1] - CITY_STREETS[0] + STREET_WIDTH
    for i, c in enumerate(CITY_STREETS):
        for axis, size, pos in (("X", [span, 0.06, STREET_WIDTH], [0, 0.03, c]), ("Z", [STREET_WIDTH, 0.06, span], [c, 0.031, 0])):
            roads.append({"name": "Road_%s_%d" % (axis, i + 1), "tag": "road", "transform": {"position": pos},
                          "components": [{"class": "MeshFilter", "settings": {"shape": "Box", "size": size,
                                                                              "color": [0.28, 0.28, 0.3, 1]}},
                                         {"class": "MeshRenderer", "settings": {"castShadows": False}}]})
    walls = [[0.86, 0.8, 0.7, 1], [0.75, 0.8, 0.84, 1], [0.9, 0.78, 0.6, 1], [0.7, 0.68, 0.64, 1], [0.82, 0.62, 0.55, 1]]
    roofs = [[0.55, 0.24, 0.2, 1], [0.32, 0.34, 0.38, 1], [0.42, 0.3, 0.22, 1]]
    blocks = []
    n = 0
    for bi in range(len(CITY_STREETS) - 1):
        for bj in range(len(CITY_STREETS) - 1):
            cx = (CITY_STREETS[bi] + CITY_STREETS[bi + 1]) / 2
            cz = (CITY_STREETS[bj] + CITY_STREETS[bj + 1]) / 2
            name = "Block_%d_%d" % (bi + 1, bj + 1)
            if (bi, bj) == (1, 1):
                blocks.append({"name": "Square", "transform": {"position": [cx, 0.05, cz]}, "components": [
                    {"class": "MeshFilter", "settings": {"shape": "Box", "size": [40, 0.1, 40], "color": [0.72, 0.68, 0.6, 1]}},
                    {"class": "MeshRenderer", "settings": {"castShadows": False}}]})
                continue
            houses = []
            for k, (dx, dz) in enumerate(((-12, -12), (12, -12), (-12, 12), (12, 12))):
                n += 1
                floors = 2 + (n * 7) % 4
                houses.append(building("House_%d" % (k + 1), [cx + dx, 0, cz + dz], 0, [18, 3.2 * floors, 18], floors,
                                       walls[n % len(walls)], roofs[n % len(roofs)], 2.5 if n % 3 else 0.0))
            blocks.append({"name": name, "children": houses})
    return common() + look([0.3, 0.5, 0.8, 1], [0.84, 0.86, 0.9, 1], [0.46, 0.47, 0.52, 1], [52, 200, 0],
                           [1, 0.96, 0.9, 1]) + [{"name": "City", "children": [
                               terrain, woods, {"name": "Roads", "children": roads}, {"name": "Blocks", "children": blocks}]}]


SCENERY = [countryside, quarry, city]


# Location 3's people walk the 300 m square of the town; cars, traffic lights and road blocks
# keep its streets.
TOWN_LIFE = [{"name": "NavMesh", "components": [{"class": "NavMeshSurface", "settings": {
                 "center": [0, 0, 0], "size": [300, 100, 300]}}]},
             {"prefab": "prefabs/city/city_traffic.json"}]


def scenery(number, starts):
    """Location `number`'s scenery with pads under its tracks' start points."""
    return SCENERY[number - 1]() + (TOWN_LIFE if number == 3 else []) + start_pads(starts)
