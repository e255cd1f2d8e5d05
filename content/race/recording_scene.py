"""The recording scene: location 1's countryside, its first track's gate frames, the three
opponents flying that track's racing line round and round, and the camera operator's rig
("CameraDyn" with its two camera-flight clips) on a mast above the start. The operator's keys:
1-3 time scale 0.1 / 0.3 / 1, 4 and 5 the flights, 6 stops them, 7-9 follow an opponent, 0 free
look, [ and ] depth of field off and on. Written whole by build_race_content.py."""
import build_race_content as race

CLIP_FILE = "anim/camera_flight.json"


def camera_clips():
    """Flights of "CameraDyn" under the operator, in the operator's own axes (+Z the way it
    looks), so a flight follows the view wherever the operator turns."""
    glide = {"name": "anim1", "length": 12.0, "wrap": "once", "tracks": [
        {"path": "", "position": [[0, [0, 0, 0]], [6, [0, -3, 18]], [12, [0, -5, 34]]]}]}
    crane = {"name": "anim2", "length": 10.0, "wrap": "once", "tracks": [
        {"path": "", "position": [[0, [0, 0, 0]], [4, [-8, 6, 4]], [10, [-22, 14, 10]]]}]}
    return {"clips": [glide, crane]}


def gate_frames(track):
    """The first track's gates as frames only: nothing here races."""
    points = track["gates"]
    frames = []
    for i, p in enumerate(points):
        following = points[(i + 1) % len(points)]
        frame = race.gate("Gate_%d" % (i + 1), p, race.yaw_towards(p, following), race.GATE, {}, "")
        frame.pop("tag")
        frame["components"] = []
        frame["children"] = [c for c in frame["children"] if c["name"] != "Finish_Ico"]
        frames.append(frame)
    return {"name": "Gates", "children": frames}


def opponents(track):
    """Each opponent on its lane of the racing line, chasing a path object that loops the gates."""
    out = []
    decoration = race.decoration(track)
    places = {o["name"]: o["transform"]["position"] for o in decoration if o["name"].startswith("Start_Race_")}
    paths = [o for o in decoration if o["name"].startswith("Path_point")]
    for rotors, path in zip((3, 4, 6), paths):
        mover = path["components"][0]["settings"]
        # The lane through the gates without the start place, so that the loop stays in the air.
        mover.update({"points": mover["points"][1:], "loop": True, "isMoving": True})
        out.append(path)
        bot = race.bot_prefab(rotors)
        bot["transform"] = {"position": places["Start_Race_%d" % rotors]}
        for component in bot["components"]:
            if component["class"] == "Drone_bot_move":
                component["settings"].update({"target": {"object": path["name"]}, "ifLive": True, "difficulityBot": 1})
            if component["class"] == "AudioSource":
                component["settings"].update({"clip": "engine_medium", "loop": True, "playOnAwake": True, "volume": 1.0})
        for child in bot["children"]:
            if child["name"] == "Sled":
                child["active"] = True
        out.append(bot)
    return out


def camera_rig():
    """The operator turns the rig (yaw) and itself (pitch) with the mouse, or looks at an
    opponent; "CameraDyn" below it films and flies its clips."""
    camera = {"name": "CameraDyn", "tag": "MainCamera", "components": [
        {"class": "Camera", "settings": {"fieldOfView": 55, "nearClipPlane": 0.1, "farClipPlane": 800}},
        {"class": "AudioListener"},
        {"class": "DepthOfField", "settings": {"focalDistance": 30, "focalRange": 10}},
        {"class": "Animation", "settings": {"clipFile": CLIP_FILE, "playAutomatically": False}}]}
    operator = {"name": "Video_Operator", "transform": {"rotation": [6, 0, 0]}, "components": [
        {"class": "SmoothLookAt", "settings": {"damping": 4}},
        {"class": "MouseLook", "settings": {"yaw": False}},
        {"class": "Video_Operator", "settings": {"anim1": "anim1", "anim2": "anim2"}}], "children": [camera]}
    return {"name": "Operator_Rig", "transform": {"position": [4, 6, -26], "rotation": [0, 18, 0]},
            "components": [{"class": "MouseLook", "settings": {"pitch": False}}], "children": [operator]}


def recording_scene(scenery_objects, track):
    return scenery_objects + [gate_frames(track)] + opponents(track) + [camera_rig()]
