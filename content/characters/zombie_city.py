#!/usr/bin/env python3
"""Writes the zombie missions of the town (location 3's scenery):

  content/prefabs/characters/zombie_player.json  the player: drone, mission controller, its texts,
                                                 the boss health bar and the compass
  content/prefabs/characters/separatist_N.json   the separatist soldiers of the assault, one per
                                                 street they come up
  content/scenes/zombie_city.json                the town, three mission gate chains under
                                                 "Check_Mishen_all", their start points, the zombie
                                                 spawner with its three routes, the boss, and the
                                                 separatists' assault on a house (mission 2)

The scene is entered from location 3's track menu ("Zombie Missions"). Each mission starts at a
start gate of its own on the square and ends at its finish gate; the last one has the boss.
Run from the repository root:  python3 content/characters/zombie_city.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "race"))

import build_race_content as race  # noqa: E402
from scenery import start_pads  # noqa: E402

ROOT = os.path.join(HERE, "..")
START = [-30, 0.2, -30]  # the square
# Gate centres (metres) of each mission after its start gate, over the streets around the square.
MISSIONS = [
    [[-30, 4, 0], [0, 4, 0], [0, 5, -30], [0, 4, -60]],
    [[-60, 4, -30], [-60, 5, -60], [-30, 4, -60], [0, 4, -60]],
    [[-30, 4, 0], [-60, 5, 0], [-60, 4, 30], [-60, 4, 58]],
]
BOSS_AT = [-60, 0, 20]
HORSE_AT = [-16, 0, -16]      # grazing in the corner of the square away from its firefight
NAV_ZOMBIE_AT = [0, 0, -100]  # the path-finding zombie waits down the east street
# The spawner's ten route points: routes 1..3 start at target1, target5 and target8, all end at target4.
# They rise on the streets 30 m from the square and walk into it, where the missions start.
ROUTE_POINTS = [[0, 0, -30], [-10, 0, -30], [-20, 0, -26], [-30, 0, -30], [-60, 0, -30], [-48, 0, -30],
                [-40, 0, -34], [-30, 0, 0], [-30, 0, -10], [-26, 0, -20]]
GUARD_NODES = [[-62, 1, 36], [-58, 1, 44], [-62, 1, 52]]  # the west street, north of the boss
GUARD_ARMED_AT = [-57, 0, 48]
CIVILIANS = [[-40, 0, -49], [-30, 0, -50], [-20, 0, -49]]  # the south edge of the square
MISSION_START_GATE = [0.55, 0.2, 0.85, 1]


def point(name, position, yaw=0.0):
    return {"name": name, "transform": {"position": position, "rotation": [0, yaw, 0]}}


def mission_ui(ui):
    bar_width = 420
    return {"name": "Mission_UI", "children": [
        race.image("Beckgr", [0, -150], [620, 170], race.PLATE, active=False, raycast=False),
        race.text("Title", [0, -200], [600, 44], "", 32, colour=race.ACCENT, active=False),
        race.text("Text", [0, -130], [600, 90], "", 22, active=False),
        race.text("Time", [0, -260], [200, 30], "", 20, active=False),
        {"name": "Boss_Bar_Back", "active": False, "components": [
            race.rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, 40], [bar_width + 8, 26]),
            {"class": "UiImage", "settings": {"color": [0.05, 0.05, 0.06, 0.85], "raycastTarget": False}}]},
        {"name": "Boss_Bar", "active": False, "components": [
            race.rect([0.5, 0], [0.5, 0], [0, 0.5], [-bar_width / 2, 40], [bar_width, 18]),
            {"class": "UiImage", "settings": {"color": [0.85, 0.08, 0.08, 1], "raycastTarget": False}}]},
    ]}


def player_prefab():
    ui = "PLAYER/Mission_UI"
    drone = "PLAYER/Drone"
    mission = {"class": "Mission_02", "settings": {
        "GUI_Beckgr": {"object": ui + "/Beckgr"}, "GUI_Title": {"object": ui + "/Title"},
        "GUI_Text": {"object": ui + "/Text"}, "GUI_Time": {"object": ui + "/Time"},
        "GUI_Dist_Rect": {"object": ui + "/Boss_Bar"}, "GUI_Dist_Beckgr": {"object": ui + "/Boss_Bar_Back"},
        "Compass3d": {"object": drone + "/Compass3d"},
        "StartSound": "race_start", "CountSound": "race_tick", "FieldSound": "race_fail"}}
    return {"name": "PLAYER", "children": [
        # Tagged "Player": the path-finding zombie walks up to it.
        # After the last mission's result: "You completed all missions!"
        {"prefab": "prefabs/drone.json", "tag": "Player", "components": [mission, {"class": "GameOverAfterLastMission"}],
         "children": [{"name": "Compass3d", "transform": {"position": [0, 0.6, 0]}}, race.lamp(drone, [-0.12, 0.1, 0])]},
        mission_ui(ui),
        {"name": "HUD", "components": [{"class": "DroneHud"}]},
    ]}


def mission_group(index, gates):
    group_path = "Zombie_Missions/Check_Mishen_all/Mishen_Zombie_%d" % (index + 1)
    start_path = "Zombie_Missions/Check_Finish_all/Start_%d" % (index + 1)
    names = ["CheckPoint_Start"] + ["CheckPoint_%02d" % (i + 1) for i in range(len(gates) - 1)] + ["CheckPoint_Finish"]
    start_gate_at = [START[0], START[1] + race.GATE_HEIGHT / 2 + 0.4, START[2]]
    points = [start_gate_at] + gates
    objects = []
    for i, name in enumerate(names):
        p = points[i]
        yaw = race.yaw_towards(p, points[i + 1]) if i + 1 < len(points) else race.yaw_towards(points[i - 1], p)
        following = {"object": group_path + "/" + names[i + 1]} if i + 1 < len(names) else None
        if i == 0:
            start_gate = race.gate(name, p, yaw, MISSION_START_GATE, {}, group_path + "/" + name)
            settings = {"pCurrentMission": index, "StartTransformObj": {"object": start_path}, "nextObject": following}
            if index == len(MISSIONS) - 1:
                settings["objActivate"] = {"object": "Zombie_Missions/Boss_Zomby"}
            elif index == 1:
                settings["objActivate"] = {"object": "Zombie_Missions/Script"}
            start_gate["components"][1] = {"class": "ZombieMissionGate", "settings": settings}
            objects.append(start_gate)
            continue
        settings = {"pCurrentMission": index, "pMaxLap": 1, "pTimeMission": 0}
        colour = race.GATE
        if following:
            settings["nextObject"] = following
        else:
            settings["ifFinish"] = True
            colour = race.FINISH_GATE
        objects.append(race.gate(name, p, yaw, colour, settings, group_path + "/" + name))
    return {"name": "Mishen_Zombie_%d" % (index + 1), "components": [
        {"class": "Mishens_manager", "settings": {"pCurrentMission": index}}], "children": objects}


def spawner():
    root = "Zombie_Missions/Zomby_Generator"
    points = [point("Route_%d" % (i + 1), p) for i, p in enumerate(ROUTE_POINTS)]
    starts = [point("Civilian_%d" % (i + 1), p, 200) for i, p in enumerate(CIVILIANS)]
    displays = [{"name": name, "transform": {"position": [-30, 7.5 - 1.2 * i, -8]}, "components": [
        {"class": "UiText3D", "settings": {"text": "0", "characterSize": 1.2, "color": colour}}]}
        for i, (name, colour) in enumerate((("Count_Alive", [1, 0.35, 0.2, 1]), ("Count_Killed", [1, 1, 1, 1])))]
    settings = {"InstantZombObj": {"prefab": "prefabs/characters/zombie.json"},
                "InstantMenObj": {"prefab": "prefabs/characters/civilian.json"},
                "ObjtextCount": {"object": root + "/Count_Alive"}, "ObjtextCountKill": {"object": root + "/Count_Killed"}}
    for i in range(10):
        settings["target%d" % (i + 1)] = {"object": root + "/Route_%d" % (i + 1)}
    for i in range(3):
        settings["StartPoint%d" % (i + 1)] = {"object": root + "/Civilian_%d" % (i + 1)}
    return {"name": "Zomby_Generator", "components": [{"class": "Zomby_Generator", "settings": settings}],
            "children": points + starts + displays}


def horse():
    """The horse flees to the far side of a pivot on the square from wherever the drone was."""
    return [
        {"name": "Horse_Look", "transform": {"position": HORSE_AT}, "children": [
            {"name": "Horse_Away", "transform": {"position": [0, 0, -14]}}]},
        {"name": "Horse", "transform": {"position": HORSE_AT, "rotation": [0, 45, 0]}, "components": [
            {"class": "CapsuleCollider", "settings": {"radius": 0.5, "height": 1.8, "center": [0, 1.0, 0]}},
            {"class": "NavMeshAgent", "settings": {"speed": 2, "radius": 0.7, "angularSpeed": 240}},
            {"class": "AudioSource", "settings": {"playOnAwake": False, "spatialBlend": 1.0}},
            {"class": "AI_NAV_Horse", "settings": {
                "loockAt": {"object": "Zombie_Missions/Horse_Look"},
                "loockInvertTarget": {"object": "Zombie_Missions/Horse_Look/Horse_Away"},
                "idleAnimation": "anim/horse.json#idle", "walkAnimation": "anim/horse.json#walk",
                "runAnimation": "anim/horse.json#run"}}],
         "children": [{"prefab": "prefabs/bodies/horse.json"}]},
    ]


def nav_zombie():
    return {"name": "Nav_Zomby", "transform": {"position": NAV_ZOMBIE_AT}, "components": [
        {"class": "CapsuleCollider", "settings": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
        {"class": "NavMeshAgent", "settings": {"speed": 1.4, "radius": 0.4}},
        {"class": "AI_NAV_Zomb", "settings": {
            "idleAnimation": "anim/zombie.json#idle", "walkAnimation": "anim/zombie.json#walk",
            "attackAnimation": "anim/zombie.json#attack"}}],
        "children": [{"prefab": "prefabs/bodies/zombie.json"}]}


def street_guard():
    """Two gunners patrolling the west street on the third mission's way to its finish, and an
    armed man wandering beside them: the drone flies that street under fire."""
    nodes = [{"name": "Guard_Node_%d" % (i + 1), "transform": {"position": p}, "components": [{"class": "AutoWayPoint"}]}
             for i, p in enumerate(GUARD_NODES)]
    gunners = [{"prefab": "prefabs/characters/gunner.json", "name": "Guard_Gunner_%d" % (i + 1),
                "transform": {"position": [p[0], 0.1, p[2]], "rotation": [0, 180, 0]}}
               for i, p in enumerate(GUARD_NODES[::2])]
    armed = {"prefab": "prefabs/characters/armed_man.json", "transform": {"position": GUARD_ARMED_AT}}
    return {"name": "Street_Guard", "children": nodes + gunners + [armed]}


# The separatist assault on a house at the crossing south-west of the square, woken by mission 2's
# start gate: soldiers come up the two streets, stop to fire at the drone and walk on.
ASSAULT_HOUSE = [-78, 0, -78]             # a house of 6.4 m, its corner on the crossing (-60, -60)
SEPARATIST_PATHS = [                       # from each street end up to the house front and back
    [[-62, 0, -110], [-66, 0, -74]],
    [[-110, 0, -62], [-74, 0, -66]],
]


def separatist_prefab(path):
    name = "Separatist"
    return {"name": name, "components": [
        {"class": "CapsuleCollider", "settings": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
        {"class": "WaypointPathMover", "settings": {"points": path, "speed": 1.4, "loop": True, "turnSpeed": 180}},
        {"class": "separat_solder_ai", "settings": {
            "projectile": {"prefab": "prefabs/combat/fireball.json"},
            "objStartFireBall": {"object": name + "/Muzzle"},
            "parentObj_not_collider": {"object": name}}}],
        "children": [{"prefab": "prefabs/bodies/soldier.json"},
                     {"name": "Muzzle", "transform": {"position": [0.15, 1.35, 0.7]}}]}


def separatists():
    root = "Zombie_Missions/Script"
    settings = {"HelthBar": {"object": root + "/Hold_Bar"}}
    for i in range(2):
        settings["Obj%d" % (i + 1)] = {"prefab": "prefabs/characters/separatist_%d.json" % (i + 1)}
        settings["ObjPos%d" % (i + 1)] = {"object": root + "/Door_%d" % (i + 1)}
    bar_at = [ASSAULT_HOUSE[0], 9, ASSAULT_HOUSE[2]]
    doors = [point("Door_%d" % (i + 1), path[0], race.yaw_towards(path[0], path[1]))
             for i, path in enumerate(SEPARATIST_PATHS)]
    return {"name": "Script", "active": False, "components": [{"class": "separat_script", "settings": settings}],
            "children": doors + [{"name": "Hold_Bar", "transform": {"position": bar_at}, "components": [
                {"class": "MeshFilter", "settings": {"shape": "Box", "size": [1, 0.6, 0.2], "color": [0.9, 0.15, 0.1, 1]}},
                {"class": "MeshRenderer"}]}]}


def town():
    """Location 3 as it stands (scenery, navigation mesh, traffic), without its race content."""
    with open(os.path.join(ROOT, "scenes/location_3.json")) as f:
        objects = json.load(f)["objects"]
    return [o for o in objects if o.get("prefab") != "prefabs/race_location_3.json"]


def scene():
    groups = [mission_group(i, gates) for i, gates in enumerate(MISSIONS)]
    # The drone starts at the start point of the stored track; every track number finds one.
    starts = [point("Start_%d" % (i + 1), START, race.yaw_towards(START, MISSIONS[i % 3][0])) for i in range(6)]
    boss = {"prefab": "prefabs/characters/boss_zombie.json", "name": "Boss_Zomby", "active": False,
            "transform": {"position": BOSS_AT, "rotation": [0, 180, 0]}}
    missions = {"name": "Zombie_Missions", "children": [
        {"name": "Check_Mishen_all", "children": groups},
        {"name": "Check_Finish_all", "children": starts},
        spawner(),
        boss,
        separatists(),
        nav_zombie(),
    ] + horse() + [
        {"prefab": "prefabs/characters/zombie_player.json"},
    ]}
    # The square's firefight group stands among the missions only: on the race location it stood by
    # the gates, and its soldiers shot the racing drone.
    people = [{"prefab": "prefabs/location_3_people.json"}]
    # The square is bare ground: a pad under it catches the resting drone, as on the race starts.
    return {"objects": town() + people + start_pads([START], "Square_Pad") + [missions, street_guard()]}


def write(relative, document, indent=None):
    with open(os.path.join(ROOT, relative), "w") as f:
        json.dump(document, f, indent=indent, separators=None if indent else (",", ":"))
        f.write("\n")


if __name__ == "__main__":
    write("prefabs/characters/zombie_player.json", player_prefab())
    for i, path in enumerate(SEPARATIST_PATHS):
        write("prefabs/characters/separatist_%d.json" % (i + 1), separatist_prefab(path), indent=1)
    write("scenes/zombie_city.json", scene(), indent=1)
