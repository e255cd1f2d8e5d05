"""Ragdolls of the zombie bodies: the body's bones and looks without its Animation, with a
Rigidbody and a capsule on each limb joined by cone-twist joints (hips, shoulders, neck) and hinges
(elbows, knees). Capsules, not boxes: a box lying on terrain is clipped face by face against every
triangle under it each step, a capsule meets a triangle at the cost of a point and a radius. The
bone names match the body's, so a ragdoll takes the body's pose bone by bone. Once it lies still
its parts are put to sleep; a timed remover takes it away after a while.
Run from content/: python3 characters/ragdolls.py"""

import copy
import json

# bone: (capsule axis 0 X / 1 Y, radius, whole length, centre, mass, joint to the parent part or None)
# The pelvis and the chest lie across the body, as wide as the body and as deep as it is.
CONE = "ConeTwistJoint"
HINGE = "HingeJoint"
PARTS = {
    "Hips": (0, 0.11, 0.32, [0, 0, 0], 10, None),
    "Chest": (0, 0.11, 0.36, [0, 0.12, 0], 9, (CONE, "Hips", [0, -0.2, 0], [0, 1, 0], {"swing1Limit": 30, "swing2Limit": 30, "twistLimit": 20})),
    "Head": (1, 0.11, 0.25, [0, 0.1, 0], 4, (CONE, "Chest", [0, -0.07, 0], [0, 1, 0], {"swing1Limit": 40, "swing2Limit": 40, "twistLimit": 30})),
    "ArmL": (1, 0.05, 0.28, [0, -0.14, 0], 2, (CONE, "Chest", [0, 0, 0], [0, -1, 0], {"swing1Limit": 70, "swing2Limit": 70, "twistLimit": 30})),
    "ArmR": (1, 0.05, 0.28, [0, -0.14, 0], 2, (CONE, "Chest", [0, 0, 0], [0, -1, 0], {"swing1Limit": 70, "swing2Limit": 70, "twistLimit": 30})),
    "ForearmL": (1, 0.045, 0.3, [0, -0.15, 0], 1.5, (HINGE, "ArmL", [0, 0, 0], [1, 0, 0], {"useLimits": True, "minLimit": -130, "maxLimit": 0})),
    "ForearmR": (1, 0.045, 0.3, [0, -0.15, 0], 1.5, (HINGE, "ArmR", [0, 0, 0], [1, 0, 0], {"useLimits": True, "minLimit": -130, "maxLimit": 0})),
    "ThighL": (1, 0.07, 0.45, [0, -0.22, 0], 6, (CONE, "Hips", [0, 0, 0], [0, -1, 0], {"swing1Limit": 60, "swing2Limit": 30, "twistLimit": 15})),
    "ThighR": (1, 0.07, 0.45, [0, -0.22, 0], 6, (CONE, "Hips", [0, 0, 0], [0, -1, 0], {"swing1Limit": 60, "swing2Limit": 30, "twistLimit": 15})),
    "ShinL": (1, 0.06, 0.45, [0, -0.22, 0], 4, (HINGE, "ThighL", [0, 0, 0], [1, 0, 0], {"useLimits": True, "minLimit": 0, "maxLimit": 130})),
    "ShinR": (1, 0.06, 0.45, [0, -0.22, 0], 4, (HINGE, "ThighR", [0, 0, 0], [1, 0, 0], {"useLimits": True, "minLimit": 0, "maxLimit": 130})),
}

SECONDS_BEFORE_REMOVAL = 8


def paths(node, prefix, out):
    name = node.get("name")
    here = prefix + "/" + name if prefix else name
    out[name] = here
    for child in node.get("children", []):
        paths(child, here, out)


def rig(node, where, scale):
    name = node.get("name")
    if name in PARTS:
        axis, radius, length, centre, mass, joint = PARTS[name]
        parts = node.setdefault("components", [])
        parts.append({"class": "CapsuleCollider", "settings": {"direction": axis, "radius": radius * scale, "height": length * scale,
                                                               "center": [c * scale for c in centre]}})
        parts.append({"class": "Rigidbody", "settings": {"mass": mass, "drag": 0.05, "angularDrag": 0.5}})
        if joint:
            kind, parent, anchor, axis, limits = joint
            settings = {"connectedBody": {"object": where[parent]}, "anchor": [a * scale for a in anchor], "axis": axis}
            settings.update(limits)
            parts.append({"class": kind, "settings": settings})
    for child in node.get("children", []):
        rig(child, where, scale)


def ragdoll(body_file, out_file, name, scale):
    body = json.load(open(body_file))
    doll = copy.deepcopy(body)
    doll["name"] = name
    doll["components"] = [{"class": "Autodestruct", "settings": {"TimeDestrucy": SECONDS_BEFORE_REMOVAL}}, {"class": "RagdollRest"}]
    where = {}
    paths(doll, "", where)
    rig(doll, where, scale)
    with open(out_file, "w") as f:
        json.dump(doll, f, indent=1)
        f.write("\n")


ragdoll("prefabs/bodies/zombie.json", "prefabs/characters/zombie_ragdoll.json", "Zombie_Ragdoll", 1.0)
ragdoll("prefabs/bodies/boss_zombie.json", "prefabs/characters/boss_zombie_ragdoll.json", "Boss_Ragdoll", 1.0)
