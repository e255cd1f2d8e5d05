#!/usr/bin/env python3
"""Writes the race content of the three locations from the track tables below:

  content/prefabs/race_player.json       the player: drone, race controller, race windows, compass
  content/prefabs/race_bot_N.json        the opponents with three, four and six rotors
  content/prefabs/race_location_N.json   per location: scene manager with the fader and the track
                                         menu, the six gate chains, start points and decorations
  content/scenes/location_N.json         per location: its scenery (scenery.py) and the above

Run from the repository root after changing a table:  python3 content/race/build_race_content.py
These files are written whole: what a location needs goes into the tables here (or scenery.py),
never into the written files, where the next run would drop it.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# Colours: natural world, saturated accents only for what the player must find or read.
ACCENT = [1.0, 0.55, 0.05, 1]
GATE = [1.0, 0.42, 0.05, 1]
FINISH_GATE = [0.95, 0.1, 0.15, 1]
START_GATE = [0.15, 0.85, 0.35, 1]
PLATE = [0.05, 0.07, 0.1, 0.78]
BUTTON = [0.14, 0.2, 0.3, 0.95]
MEDALS = {"Null": [0.45, 0.45, 0.48, 1], "Bronze": [0.8, 0.5, 0.25, 1], "Silver": [0.8, 0.82, 0.86, 1],
          "Gold": [1.0, 0.8, 0.15, 1]}

GATE_WIDTH = 6.0    # opening, metres
GATE_HEIGHT = 4.5


def yaw_towards(a, b):
    """Yaw in degrees that turns local +X (the way a drone flies) from a towards b."""
    dx, dz = b[0] - a[0], b[2] - a[2]
    return round(math.degrees(math.atan2(-dz, dx)) % 360.0, 2)


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"class": "UiRect", "settings": {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                                            "anchoredPosition": pos, "sizeDelta": size}}


def centred(pos, size):
    return rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], pos, size)


def text(name, pos, size, value, font, align=4, colour=None, active=True):
    o = {"name": name, "components": [centred(pos, size), {"class": "UiText", "settings": {
        "text": value, "fontSize": font, "alignment": align, "color": colour or [1, 1, 1, 1]}}]}
    if not active:
        o["active"] = False
    return o


def image(name, pos, size, colour, active=True, raycast=True):
    o = {"name": name, "components": [centred(pos, size), {"class": "UiImage", "settings": {
        "color": colour, "raycastTarget": raycast}}]}
    if not active:
        o["active"] = False
    return o


def button(name, pos, size, caption, calls, font=20):
    return {"name": name, "components": [
        centred(pos, size), {"class": "UiImage", "settings": {"color": BUTTON}},
        {"class": "UiButton", "settings": {"text": caption, "fontSize": font, "onClick": calls,
                                           "selectedColor": ACCENT, "disabledColor": [0.45, 0.45, 0.45, 0.6]}}]}


def call(target, operation, argument=None):
    c = {"target": {"object": target}, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def window(name, pos, size, children, shown=False):
    return {"name": name, "components": [centred(pos, size), {"class": "UiImage", "settings": {"color": PLATE}},
                                         {"class": "UiWindow", "settings": {"duration": 0.3, "shown": shown}}],
            "children": children}


def box(name, pos, size, colour, glow=0.0):
    renderer = {"class": "MeshRenderer"}
    if glow:
        renderer["settings"] = {"emission": glow}
    return {"name": name, "transform": {"position": pos},
            "components": [{"class": "MeshFilter", "settings": {"shape": "Box", "size": size, "color": colour}},
                           renderer]}


def gate(name, position, yaw, colour, settings, path):
    """A gate: a trigger box the drone flies through along the gate's local +X, a bright frame
    around it, an icon above that faces the drone and a finish flag shown on the last lap."""
    w, h, t = GATE_WIDTH, GATE_HEIGHT, 0.35
    gate_settings = dict(settings)
    gate_settings["objRotIco"] = {"object": path + "/Ico"}
    gate_settings["objFinishIco"] = {"object": path + "/Finish_Ico"}
    # Tagged "action": the propellers' contact volumes pass through it without striking.
    return {"name": name, "tag": "action", "transform": {"position": position, "rotation": [0, yaw, 0]}, "components": [
        {"class": "BoxCollider", "settings": {"size": [2.0, h, w], "isTrigger": True}},
        {"class": "CharacterDamage_PickUp", "settings": gate_settings}], "children": [
        box("Post_Left", [0, 0, w / 2 + t / 2], [t, h + 2 * t, t], colour, 0.7),
        box("Post_Right", [0, 0, -w / 2 - t / 2], [t, h + 2 * t, t], colour, 0.7),
        box("Bar_Top", [0, h / 2 + t / 2, 0], [t, t, w + 2 * t], colour, 0.7),
        box("Bar_Bottom", [0, -h / 2 - t / 2, 0], [t, t, w + 2 * t], colour, 0.7),
        {"name": "Ico", "transform": {"position": [0, h / 2 + 1.6, 0]}, "children": [
            {"name": "Ico_Look", "transform": {"rotation": [45, 0, 45]}, "components": [
                {"class": "MeshFilter", "settings": {"shape": "Box", "size": [0.9, 0.9, 0.9], "color": ACCENT}},
                {"class": "MeshRenderer", "settings": {"emission": 0.8}}]}]},
        {"name": "Finish_Ico", "active": False, "transform": {"position": [0, h / 2 + 3.0, 0]}, "children": [
            box("Flag_White", [0, 0, 0.6], [0.1, 1.0, 1.2], [1, 1, 1, 1]),
            box("Flag_Black", [0, 0, -0.6], [0.1, 1.0, 1.2], [0.05, 0.05, 0.05, 1])]},
    ]}


def track_objects(root, index, track, bot_places):
    """The gate group, the start point and the decoration group of track `index` (0..5)."""
    start = track["start"]
    gates = track["gates"]
    laps = track["laps"]
    group_path = root + "/Check_Mishen_all/Mishen_Track_%d" % (index + 1)
    start_path = root + "/Check_Finish_all/Start_%d" % (index + 1)
    names = ["CheckPoint_01"] + ["CheckPoint_%02d" % (i + 2) for i in range(len(gates) - 1)] + ["CheckPoint_Finish"]
    # The start gate stands on the start point, its frame just above the ground.
    points = [[start[0], start[1] + GATE_HEIGHT / 2 + 0.4, start[2]]] + gates
    objects = []
    for i, name in enumerate(names):
        p = points[i]
        following = points[i + 1] if i + 1 < len(points) else (points[1] if laps > 1 else None)
        before = points[i - 1] if i > 0 else None
        yaw = yaw_towards(p, following) if following else yaw_towards(before, p)
        settings = {"pCurrentMission": index, "pMaxLap": laps, "pTimeMission": track["times"][i]}
        colour = GATE
        if i == 0:
            settings.update({"ifStart": True, "StartTransformObj": {"object": start_path}})
            colour = START_GATE
        if name == "CheckPoint_Finish":
            settings["ifFinish"] = True
            colour = FINISH_GATE
        if i + 1 < len(names):
            settings["nextObject"] = {"object": group_path + "/" + names[i + 1]}
        elif laps > 1:
            settings["nextObject"] = {"object": group_path + "/" + names[1]}
        decor_path = root + "/Decor/Decor_Track_%d" % (index + 1)
        if name == "CheckPoint_Finish":
            settings["FireShowObj"] = {"object": decor_path + "/Fireworks"}
        if i == SPECTATOR_GATE:
            settings.update({"PeopleObj": {"object": decor_path + "/Spectators"}, "PeopleAnimSel": 2})
        objects.append(gate(name, p, yaw, colour, settings, group_path + "/" + name))
    group = {"name": "Mishen_Track_%d" % (index + 1), "components": [
        {"class": "Mishens_manager", "settings": {"pCurrentMission": index}}], "children": objects}
    start_point = {"name": "Start_%d" % (index + 1),
                   "transform": {"position": start, "rotation": [0, yaw_towards(start, gates[0]), 0]}}
    decor = {"name": "Decor_Track_%d" % (index + 1),
             "children": decoration(track, bot_places) + presentation(root + "/Decor/Decor_Track_%d" % (index + 1), points)
             + [{"prefab": p} for p in track["props"]]}
    return group, start_point, decor


SPECTATOR_GATE = 2   # the crowd stands beside the third gate of each chain


def presentation(path, points):
    """Spectators beside a gate, who cheer when it is passed, and fireworks beyond the finish."""
    gate, before = points[SPECTATOR_GATE], points[SPECTATOR_GATE - 1]
    yaw = math.radians(yaw_towards(before, gate))
    side = [-math.sin(yaw) * 7.0, -math.cos(yaw) * 7.0]   # 7 m to the gate's right
    crowd_at = [round(gate[0] + side[0], 2), 0, round(gate[2] + side[1], 2)]
    facing = round(math.degrees(math.atan2(-side[0], -side[1])) % 360, 1)   # +Z looks at the gate
    along = [math.cos(yaw), -math.sin(yaw)]
    people = []
    for k in range(5):
        offset = (k - 2) * 1.3
        people.append({"prefab": "prefabs/bodies/spectator.json", "name": "Spectator_%d" % (k + 1),
                       "transform": {"position": [round(along[0] * offset, 2), 0, round(along[1] * offset, 2)],
                                     "rotation": [0, facing, 0]},
                       "children": [{"name": "Hit_Box", "transform": {"position": [0, 1, 0]}, "components": [
                           {"class": "BoxCollider", "settings": {"size": [0.7, 2, 0.7], "isTrigger": True}},
                           {"class": "Audience_Damage"}]}]})
    crowd = {"name": "Spectators", "transform": {"position": crowd_at}, "components": [
        {"class": "AudioSource", "settings": {"playOnAwake": False, "spatialBlend": 1.0, "minDistance": 6.0}},
        {"class": "Chelovec_anim", "settings": {"AudioStart": "crowd_cheer", "AudioClap": "crowd_clap"}}], "children": people}
    finish = points[-1]
    colours = [[1, 0.3, 0.2, 1], [0.3, 0.8, 1, 1], [1, 0.9, 0.3, 1], [0.5, 1, 0.4, 1]]
    rockets = [{"name": "Firework_%d" % (k + 1), "transform": {"position": [(k - 1.5) * 4, 12 + 3 * (k % 2), 0]},
                "components": [{"class": "ParticleSystem", "settings": {
                    "looping": False, "playOnAwake": False, "duration": 0.2, "emissionRate": 0, "burstCount": 80,
                    "startLifetime": 1.4, "startSpeed": 9, "startSize": 0.35, "startColor": c,
                    "gravityModifier": 0.35, "shape": 1, "radius": 0.3}}]} for k, c in enumerate(colours)]
    fireworks = {"name": "Fireworks", "transform": {"position": [finish[0], 0, finish[2]]}, "components": [
        {"class": "AudioSource", "settings": {"playOnAwake": False, "spatialBlend": 1.0, "minDistance": 10.0}},
        {"class": "Fireshow", "settings": {"aSource": {"object": path + "/Fireworks"}}}], "children": rockets}
    return [crowd, fireworks, marshal_bike(points)]


def marshal_bike(points):
    """The marshal's motorbike parked beside the second gate: it must survive the race, so a
    shot or a blow that wrecks it costs coins and ends the race."""
    gate, before = points[1], points[0]
    yaw = math.radians(yaw_towards(before, gate))
    left = [math.sin(yaw) * 8.0, math.cos(yaw) * 8.0]   # 8 m to the gate's left
    dark, red = [0.12, 0.12, 0.14, 1], [0.8, 0.12, 0.1, 1]
    return {"name": "Marshal_Bike", "transform": {"position": [round(gate[0] + left[0], 2), 0.55,
                                                              round(gate[2] + left[1], 2)],
                                                 "rotation": [0, round(math.degrees(yaw), 1), 0]},
            "components": [{"class": "BoxCollider", "settings": {"size": [1.9, 1.1, 0.6]}},
                           {"class": "CharacterDamage_bike", "settings": {"dieSound": "hit_heavy"}}],
            "children": [box("Frame", [0, 0.05, 0], [1.3, 0.35, 0.3], red, 0.2),
                         box("Seat", [-0.2, 0.3, 0], [0.6, 0.12, 0.28], dark),
                         box("Wheel_Front", [0.7, -0.25, 0], [0.6, 0.6, 0.14], dark),
                         box("Wheel_Back", [-0.7, -0.25, 0], [0.6, 0.6, 0.14], dark),
                         box("Bars", [0.55, 0.4, 0], [0.08, 0.08, 0.7], dark)]}


def pickups(root, tracks):
    """Coins over every other leg of each track and a bonus box on its third leg, all under one
    group that the scene manager shows when a track is chosen."""
    coin_colour, box_colour = [1.0, 0.82, 0.15, 1], [0.2, 0.85, 1.0, 0.55]
    out = []
    for n, track in enumerate(tracks, start=1):
        line = [[track["start"][0], track["start"][1] + GATE_HEIGHT / 2 + 0.4, track["start"][2]]] + track["gates"]
        legs = list(zip(line, line[1:]))
        for k, (a, b) in enumerate(legs):
            middle = [round((a[i] + b[i]) / 2, 2) for i in range(3)]
            if k == 2:
                out.append({"name": "box_bonus", "tag": "action", "transform": {"position": middle},
                            "components": [{"class": "BoxCollider", "settings": {"size": [1.6, 1.6, 1.6], "isTrigger": True}},
                                           {"class": "MeshFilter", "settings": {"shape": "Box", "size": [1.2, 1.2, 1.2],
                                                                                "color": box_colour}},
                                           {"class": "MeshRenderer", "settings": {"emission": 0.6, "castShadows": False}}]})
            elif k % 2 == 1:
                out.append({"name": "Coin_Bonus", "tag": "action", "transform": {"position": middle, "rotation": [90, 0, 0]},
                            "components": [{"class": "SphereCollider", "settings": {"radius": 0.9, "isTrigger": True}},
                                           {"class": "MeshFilter", "settings": {"shape": "Cylinder", "size": [0.8, 0.08, 0.8],
                                                                                "color": coin_colour, "segments": 16}},
                                           {"class": "MeshRenderer", "settings": {"emission": 0.7}}]})
    return {"name": "Bonuses", "active": False, "children": out}


def live_camera(location):
    """A camera that rides with one drone after another and feeds the big screen beside the first
    track's start."""
    start, first = location["tracks"][0]["start"], location["tracks"][0]["gates"][0]
    yaw = math.radians(yaw_towards(start, first))
    # 26 m ahead on the left of the start line, the picture facing the line.
    ahead, left = [math.cos(yaw), -math.sin(yaw)], [math.sin(yaw), math.cos(yaw)]
    at = [round(start[0] + ahead[0] * 26 + left[0] * 16, 2), 5.5, round(start[2] + ahead[1] * 26 + left[1] * 16, 2)]
    facing = round(math.degrees(math.atan2(start[0] - at[0], start[2] - at[2])) % 360, 1)
    camera = {"name": "Live_Camera", "transform": {"position": [-2.5, 1.2, -2.5], "rotation": [12, 45, 0]},
              "components": [{"class": "Camera", "settings": {"fieldOfView": 55, "farClipPlane": 250, "depth": -1,
                                                             "targetTexture": "LiveCam", "targetSize": [320, 180]}},
                             {"class": "camera_rendtext_manager"}]}
    screen = {"name": "Live_Screen", "transform": {"position": at, "rotation": [0, facing, 0]}, "children": [
        {"name": "Picture", "components": [
            {"class": "MeshFilter", "settings": {"shape": "Box", "size": [8, 4.5, 0.1], "color": [1, 1, 1, 1]}},
            {"class": "MeshRenderer", "settings": {"texture": "LiveCam", "emission": 1.0, "castShadows": False}}]},
        box("Screen_Frame", [0, 0, -0.12], [8.6, 5.1, 0.12], [0.08, 0.08, 0.1, 1]),
        box("Screen_Post", [0, -4.1, -0.3], [0.4, 4.2, 0.4], [0.3, 0.3, 0.32, 1])]}
    return [camera, screen]


# Where the three opponents wait at a start, metres to the player's right and ahead of it: in a
# row to the right; in the town in a row ahead, on the middle of the street between the car
# lanes. Beside the player a bot would stand in a lane, and behind it near a crossing, where a
# turning car's probe sweeps the middle of the street: either way the cars would queue behind the
# waiting bots until the race starts.
BOT_PLACES = [(3.0, 0.0), (6.0, 0.0), (9.0, 0.0)]
BOT_PLACES_IN_TOWN = [(0.0, 3.0), (0.0, 6.0), (0.0, 9.0)]


def decoration(track, bot_places=BOT_PLACES):
    """The opponents' start places near the player's start and their path objects, which a
    path mover takes along the racing line (the gates, lap after lap)."""
    start, first = track["start"], track["gates"][0]
    yaw = yaw_towards(start, first)
    heading = math.radians(yaw)
    # Local -Z is the drone's right, local +X its front.
    right = [-math.sin(heading), 0.0, -math.cos(heading)]
    ahead = [math.cos(heading), 0.0, -math.sin(heading)]
    line = track["gates"] * track["laps"]
    out = []
    for n, (bot, (aside, forward)) in enumerate(zip((3, 4, 6), bot_places)):
        place = [round(start[0] + right[0] * aside + ahead[0] * forward, 2), start[1],
                 round(start[2] + right[2] * aside + ahead[2] * forward, 2)]
        out.append({"name": "Start_Race_%d" % bot, "transform": {"position": place, "rotation": [0, yaw, 0]}})
        # Each bot keeps to its own lane through the gates, clear of the middle the player flies.
        lane, rise = [(-2.0, 0.8), (2.0, 0.8), (2.0, -0.9)][n]
        points = [[round(p[0] + right[0] * lane, 2), p[1] + rise, round(p[2] + right[2] * lane, 2)] for p in line]
        out.append({"name": "Path_point (%d)" % (n + 1), "transform": {"position": place},
                    "components": [{"class": "WaypointPathMover", "settings": {
                        "points": [place] + points, "loop": False, "speed": 8.5}}]})
    return out


def player_prefab():
    ui = "PLAYER/Race_UI"
    drone = "PLAYER/Drone"
    select = window("GuiSelect", [0, 0], [660, 300], [
        text("Select_Title", [0, -105], [600, 40], "Choose your medal", 28),
        text("Select_Hint", [0, -70], [600, 26], "Pass every gate before the time runs out to win it", 16,
             colour=[0.8, 0.85, 0.9, 1]),
        button("Button - Low", [-210, 10], [190, 90], "BRONZE\n45 s", [call(drone, "TimeSelected", 1)], 22),
        button("Button - Medium", [0, 10], [190, 90], "SILVER\n35 s", [call(drone, "TimeSelected", 2)], 22),
        button("Button - High", [210, 10], [190, 90], "GOLD\n25 s", [call(drone, "TimeSelected", 3)], 22),
        button("Button - Cancel", [0, 105], [190, 44], "Cancel", [call(drone, "TimeSelected", 0)], 18),
    ])
    medals = [image("Medal_" + name, [250, -120], [56, 56], colour, active=False) for name, colour in MEDALS.items()]
    result = [("Button - Select_Race", "Tracks", "ViewSelectRace"), ("Button - Free_Fly", "Free Flight", "ExitMission"),
              ("Button - Next_Race", "Next Race", "NextMission"), ("Button - Restart_Race", "Restart", "RestartingMission"),
              ("Button - Leader_Board", "Leaderboard", "ViewLeaderBoard")]
    buttons = [button(name, [-248 + 124 * i, 130], [116, 46], caption, [call(drone, op)], 17)
               for i, (name, caption, op) in enumerate(result)]
    # Signing in to the online service; the drone's online services hide it once signed in.
    buttons.append(button("Button - Sign in", [248, 80], [116, 36], "Sign in", [call(drone, "ConnectGPS")], 16))
    info = window("GuiInfo", [0, -10], [660, 340], [
        text("Title", [0, -120], [480, 44], "", 30, colour=ACCENT),
        text("Text", [0, -5], [600, 170], "", 18),
    ] + medals + buttons)
    hud = {"name": "GuiHud", "components": [
        rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 12], [560, 64]), {"class": "UiImage", "settings": {"color": PLATE,
                                                                                            "raycastTarget": False}},
        {"class": "UiWindow", "settings": {"duration": 0.3, "shown": False}}], "children": [
        text("Time", [-200, 0], [150, 40], "", 24, align=3),
        text("TimeRace", [0, 0], [220, 50], "00:00:00", 36),
        text("Laps", [200, 0], [150, 40], "", 24, align=5),
    ]}
    mission = {"class": "Mission_01", "settings": {
        "GUI_Title": {"object": ui + "/GuiInfo/Title"}, "GUI_Text": {"object": ui + "/GuiInfo/Text"},
        "GUI_Time": {"object": ui + "/GuiHud/Time"}, "GUI_TimeRace": {"object": ui + "/GuiHud/TimeRace"},
        "GUI_Laps": {"object": ui + "/GuiHud/Laps"},
        "GuiInfo": {"object": ui + "/GuiInfo"}, "GuiSelect": {"object": ui + "/GuiSelect"},
        "GuiHud": {"object": ui + "/GuiHud"},
        "GuiSelectRaceButton": {"object": ui + "/GuiInfo/Button - Select_Race"},
        "GuiFreeflyButton": {"object": ui + "/GuiInfo/Button - Free_Fly"},
        "GuiNextRaceButton": {"object": ui + "/GuiInfo/Button - Next_Race"},
        "GuiRestartRaceButton": {"object": ui + "/GuiInfo/Button - Restart_Race"},
        "GuiLeaderBoardButton": {"object": ui + "/GuiInfo/Button - Leader_Board"},
        "GUI_Medal_Null": {"object": ui + "/GuiInfo/Medal_Null"},
        "GUI_Medal_Bronze": {"object": ui + "/GuiInfo/Medal_Bronze"},
        "GUI_Medal_Silver": {"object": ui + "/GuiInfo/Medal_Silver"},
        "GUI_Medal_Gold": {"object": ui + "/GuiInfo/Medal_Gold"},
        "Compass3d": {"object": drone + "/Compass3d"}, "targetHudObj": {"object": "PLAYER/Target_Marker"},
        "StartSound": "race_start", "CountSound": "race_tick", "AvardSound": "race_award",
        "FieldSound": "race_fail", "CheckPoninSound": "race_checkpoint"}}
    compass = {"name": "Compass3d", "transform": {"position": [0, 0.6, 0]}}
    player_lamp = lamp(drone, [-0.12, 0.1, 0])
    return {"name": "PLAYER", "children": [
        {"prefab": "prefabs/drone.json", "components": [mission, {"class": "GatePilot"}], "children": [compass, player_lamp]},
        {"name": "Race_UI", "children": [select, info, hud]},
        # Glides from gate to gate, always to the next one, a bright mark to steer for.
        {"name": "Target_Marker", "components": [{"class": "GunTarget"}], "children": [
            {"name": "Marker_Look", "transform": {"rotation": [45, 0, 45]},
             "components": [{"class": "MeshFilter", "settings": {"shape": "Box", "size": [0.35, 0.35, 0.35],
                                                                 "color": [0.2, 1.0, 0.45, 1]}},
                            {"class": "MeshRenderer", "settings": {"emission": 1.0, "castShadows": False}}]}]},
        # The drone's own HUD and panels, built once the drone exists. The touch buttons show with
        # the touch sticks; the options panel opened from the Options button closes back to flight.
        {"name": "HUD", "components": [{"class": "DroneHud", "settings": {
            "touchButtons": {"object": "PLAYER/Touch_Buttons"},
            "onFlightOptionsClosed": [{"target": {"object": "PLAYER/Touch_Buttons/Button_Options"},
                                       "operation": "HideOptions"}]}}]},
        # Options, camera view, camera tilt and photo in a column above the fire button, which the
        # weapon selector shows only while a weapon that fires is armed. The view button presses the
        # camera input that the drone answers, as C does.
        {"name": "Touch_Buttons", "children": [
            touch_button("Button_Options", 0.74, "Options", "btn_GUI_onTouch", {"isOptionsButton": True}),
            touch_button("Button_View", 0.62, "View", "TouchInputButton", {"button": "CamChange"}),
            touch_button("Button_Tilt", 0.50, "Tilt", "btn_cam_change", {}),
            touch_button("Button_Screenshot", 0.38, "Photo", "btn_GUI_onTouch", {"ifScreen": True}),
            {"name": "Button_Fire", "transform": {"position": [0.9, 0.22, 0]}, "components": [
                {"class": "UiScreenTexture", "settings": {"color": [0.95, 0.3, 0.15, 0.8],
                                                          "pixelInset": [-44, -44, 88, 88]}},
                {"class": "button_Fire", "settings": {"weapons": {"object": "PLAYER/Drone/Weapons"}}}], "children": [
                caption("Fire", 20)]}]},
        # Keeps a picture when the photo button asks.
        {"name": "ExampleWindowProfile", "components": [{"class": "ScreenshotTaker"}]},
    ]}


def touch_button(name, height, text, script, role):
    drone = script == "btn_GUI_onTouch"
    settings = {"objDrone": {"object": "PLAYER/Drone"}, "mouseDown": "click_button_down"} if drone else {}
    settings.update(role)
    return {"name": name, "transform": {"position": [0.955, height, 0]}, "components": [
        {"class": "UiScreenTexture", "settings": {"color": [0.05, 0.07, 0.1, 0.72], "pixelInset": [-36, -30, 72, 60]}},
        {"class": script, "settings": settings}], "children": [caption(text, 15)]}


def caption(text, size):
    """The label of a touch button, centred on it."""
    return {"name": "Caption", "components": [{"class": "UiScreenText", "settings": {
        "text": text, "fontSize": size, "anchor": 4, "color": [0.94, 0.95, 0.97, 1]}}]}


def lamp(path, position):
    """An indicator lamp: a small glowing red box that blinks after a bump."""
    return {"name": "Lamp", "transform": {"position": position},
            "components": [{"class": "Lampochki", "settings": {"lampa_Corp": {"object": path + "/Lamp/Lamp_Body"}}}],
            "children": [box("Lamp_Body", [0, 0, 0], [0.04, 0.03, 0.04], [1.0, 0.1, 0.05, 1], 1.0)]}


BOT_COLOURS = {3: [0.85, 0.15, 0.15, 1], 4: [0.15, 0.4, 0.9, 1], 6: [0.95, 0.8, 0.1, 1]}


def bot_prefab(rotors):
    """An opponent flying along its +Z: a body, `rotors` arms with spinning propellers, a lamp."""
    name = "Drone_Bot_%d" % rotors
    colour = BOT_COLOURS[rotors]
    model = {"name": "Model", "children": [box("Body", [0, 0, 0], [0.34, 0.12, 0.5], colour)]}
    settings = {"DroneObect": {"object": name + "/Model"}, "speed": 3.0, "aEngine": "engine_medium",
                "aCollisionProp": "hit_heavy", "aCollision_a": "hit_light", "aCollision_b": "click_button_down"}
    for i in range(rotors):
        a = 2 * math.pi * (i + 0.5) / rotors
        x, z = round(math.sin(a) * 0.42, 3), round(math.cos(a) * 0.42, 3)
        yaw = round(math.degrees(a), 1)
        model["children"].append({"name": "Arm_%d" % (i + 1), "transform": {"position": [x / 2, 0, z / 2],
                                                                        "rotation": [0, yaw, 0]},
                                  "components": [{"class": "MeshFilter", "settings": {
                                      "shape": "Box", "size": [0.05, 0.04, 0.42], "color": [0.15, 0.15, 0.17, 1]}},
                                      {"class": "MeshRenderer"}]})
        model["children"].append({"name": "Motor_%d" % (i + 1), "transform": {"position": [x, 0.06, z]},
                                  "components": [{"class": "MeshFilter", "settings": {
                                      "shape": "Box", "size": [0.34, 0.01, 0.04], "color": [0.9, 0.9, 0.9, 1]}},
                                      {"class": "MeshRenderer"}]})
        settings["Obj_Motor_%d" % (i + 1)] = {"object": name + "/Model/Motor_%d" % (i + 1)}
    model["children"].append(lamp(name + "/Model", [0, 0.09, -0.2]))
    settings["objSled"] = {"object": name + "/Sled"}
    sled = {"name": "Sled", "active": False, "transform": {"position": [0, 0, -0.3]}, "components": [
        {"class": "TrailRenderer", "settings": {"time": 0.7, "width": 0.22, "minVertexDistance": 0.25,
                                                "color": colour[:3] + [0.7]}}]}
    return {"name": name, "components": [
        {"class": "Rigidbody", "settings": {"mass": 1.0, "drag": 0.6, "angularDrag": 2.0, "useGravity": False}},
        {"class": "BoxCollider", "settings": {"size": [0.9, 0.2, 0.9]}},
        {"class": "AudioSource", "settings": {"playOnAwake": False, "spatialBlend": 1.0, "minDistance": 3.0,
                                              "volume": 0.0}},
        {"class": "Drone_bot_move", "settings": settings}], "children": [model, sled]}


def track_menu(root, title, extra_buttons=()):
    buttons = []
    for i in range(6):
        x, y = -240 + 240 * (i % 3), -40 + 150 * (i // 3)
        b = button("Button - Track_%d" % (i + 1), [x, y], [220, 130], "Track %d" % (i + 1),
                   [call(root + "/0Scene_manager", "SetCurrentLevel", i + 1)], 26)
        b["children"] = [image(name, [82, -42], [30, 30], colour, active=False, raycast=False)
                         for name, colour in MEDALS.items()]
        b["children"].append(text("Best", [0, 42], [210, 24], "", 16, active=False, colour=[0.85, 0.9, 1, 1]))
        buttons.append(b)
    extra_buttons = list(extra_buttons)
    return window("Track_Menu", [0, 0], [780, 480], [
        text("Menu_Title", [0, -205], [700, 44], title, 32, colour=ACCENT),
        text("Menu_Hint", [0, -170], [700, 26], "Choose a track", 18, colour=[0.8, 0.85, 0.9, 1]),
        {"name": "Track_Buttons", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])],
         "children": buttons},
        button("Button - Main_Menu", [0, 205], [200, 44], "Main Menu",
               [call(root + "/0Scene_manager", "Loadinglevel", 0)], 18),
    ] + extra_buttons, shown=True)


def mission_buttons(root, location):
    """A location with zombie missions offers them beside the tracks: its own scene."""
    scene = location.get("missions_scene")
    if scene is None:
        return []
    return [button("Button - Zombie_Missions", [250, 205], [220, 44], "Zombie Missions",
                   [call(root + "/0Scene_manager", "Loadinglevel", scene)], 18)]


def location_prefab(number, location):
    root = "Race_%d" % number
    groups, starts, decor = [], [], []
    bot_places = BOT_PLACES_IN_TOWN if number == 3 else BOT_PLACES  # location 3 is the town
    for i, track in enumerate(location["tracks"]):
        g, s, d = track_objects(root, i, track, bot_places)
        groups.append(g)
        starts.append(s)
        decor.append(d)
    for d in decor[1:]:
        d["active"] = False
    manager = {"name": "0Scene_manager", "components": [
        rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
        {"class": "UiImage", "settings": {"color": [0, 0, 0, 1], "raycastTarget": False, "onTop": True}},
        {"class": "fade_new", "settings": {"fadeSpeed": 0.5, "FadeIn": False}},
        {"class": "scene_manager", "settings": {
            "objPlayer": {"prefab": "prefabs/race_player.json"},
            "objCameraStart": {"object": root + "/Camera_Start"},
            "Check_Mishen_all": {"object": root + "/Check_Mishen_all"},
            "objCheckAllFinish": {"object": root + "/Check_Finish_all"},
            "objDecor": {"object": root + "/Decor"}, "objBonuses": {"object": root + "/Bonuses"},
            "objMenuSelectRace": {"object": root + "/Track_Menu"},
            "objDrone3": {"prefab": "prefabs/race_bot_3.json"}, "objDrone4": {"prefab": "prefabs/race_bot_4.json"},
            "objDrone6": {"prefab": "prefabs/race_bot_6.json"},
            "objMenuSelectRaceButtons": {"object": root + "/Track_Menu/Track_Buttons"}}}]}
    camera = {"name": "Camera_Start", "tag": "MainCamera",
              "transform": {"position": location["camera"][0], "rotation": location["camera"][1]},
              "components": [{"class": "Camera", "settings": {"fieldOfView": 60, "farClipPlane": 1500}},
                             {"class": "AudioListener"}]}
    rupor = {"name": "0Rupor", "transform": {"position": location["tracks"][0]["start"]}, "components": [
        {"class": "AudioSource", "settings": {"playOnAwake": False, "spatialBlend": 0.3, "volume": 1.0}},
        {"class": "rupor_voice"}]}
    return {"name": root, "children": [
        camera, track_menu(root, location["title"], mission_buttons(root, location)), rupor,
        {"name": "Check_Mishen_all", "children": groups},
        {"name": "Check_Finish_all", "children": starts},
        {"name": "Decor", "children": decor},
        pickups(root, location["tracks"]),
    ] + live_camera(location) + [manager]}


# A location's own props and people, by location number, placed after its bonus boxes.
LOCATION_EXTRAS = {1: ["prefabs/props/props_location_1.json"],
                   2: ["prefabs/props/tornado.json", "prefabs/props/props_location_2.json"]}


def write(relative, document):
    path = os.path.join(ROOT, relative)
    with open(path, "w") as f:
        json.dump(document, f, separators=(",", ":"))
        f.write("\n")


def main():
    from scenery import scenery
    from tracks import LOCATIONS
    write("prefabs/race_player.json", player_prefab())
    for rotors in (3, 4, 6):
        write("prefabs/race_bot_%d.json" % rotors, bot_prefab(rotors))
    for number, location in enumerate(LOCATIONS, start=1):
        write("prefabs/race_location_%d.json" % number, location_prefab(number, location))
        starts = [track["start"] for track in location["tracks"]]
        # The location's own bonus boxes, props and people come after the race set-up.
        after = ["prefabs/race_location_%d.json" % number, "prefabs/props/bonus_boxes_location_%d.json" % number]
        after += LOCATION_EXTRAS.get(number, [])
        objects = scenery(number, starts) + [{"prefab": p} for p in after]
        write_scene("scenes/location_%d.json" % number, objects)
    # The recording scene films location 1's first track.
    from recording_scene import CLIP_FILE, camera_clips, recording_scene
    write(CLIP_FILE, camera_clips())
    write_scene("scenes/recording.json", recording_scene(scenery(1, []), LOCATIONS[0]["tracks"][0]))


def write_scene(relative, objects):
    with open(os.path.join(ROOT, relative), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
