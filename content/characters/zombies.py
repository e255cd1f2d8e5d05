"""The zombie characters and their small effects: the zombie with its feelers and clips, the coin
pickup it leaves, the earth thrown up when it rises or sinks, its hit effect and its voices.
Run from content/: python3 characters/zombies.py"""

import json


def write(path, prefab):
    with open(path, "w") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


def burst(name, color, count, speed, size, lifetime, gravity, seconds):
    return {
        "name": name,
        "components": [
            {"class": "ParticleSystem", "settings": {
                "looping": False, "duration": 0.2, "playOnAwake": True, "startLifetime": lifetime,
                "startSpeed": speed, "startSize": size, "startColor": color, "endAlpha": 0,
                "endSizeFactor": 1.8, "emissionRate": 0, "burstCount": count, "shape": "Sphere",
                "radius": 0.4, "gravityModifier": gravity}},
            {"class": "Autodestruct", "settings": {"TimeDestrucy": seconds}},
        ],
    }


def clips(file, names):
    return {field: file + "#" + clip for field, clip in names.items()}


ZOMBIE_CLIPS = {
    "idleAnimation": "idle", "walkAnimation": "walk", "runAnimation": "run", "hitAnimation": "hit",
    "attackAnimation": "attack", "destroyAnimation": "destroy", "destroyAnimation2": "destroy2",
    "destroyAnimation3": "destroy3", "startAnimation": "start", "undergoundAnimation": "undergound",
}


def zombie(name, body, body_name, behaviour, settings, radius, height, feeler_reach):
    root = {
        "name": name,
        "components": [
            {"class": "CapsuleCollider", "settings": {"radius": radius, "height": height, "center": [0, height / 2, 0]}},
            {"class": behaviour, "settings": dict(settings, obj_Animate={"object": name + "/" + body_name})},
        ],
        "children": [{"prefab": body}],
    }
    if feeler_reach:
        root["children"] += [
            {"name": "Ray_Left", "transform": {"position": [-0.6, 1.0, feeler_reach]}},
            {"name": "Ray_Right", "transform": {"position": [0.6, 1.0, feeler_reach]}},
        ]
    return root


write("prefabs/characters/earth.json", burst("Earth", [0.36, 0.29, 0.2, 1], 24, 2.2, 0.35, 1.2, 0.6, 3))
write("prefabs/characters/zombie_hit.json", burst("Zombie_Hit", [0.55, 0.05, 0.05, 1], 14, 3.0, 0.12, 0.5, 1.0, 1))
write("prefabs/characters/coin_bonus.json", {
    "name": "Coin_Bonus",
    "tag": "action",
    "components": [
        {"class": "SphereCollider", "settings": {"radius": 0.8, "isTrigger": True}},
        {"class": "MeshFilter", "settings": {"shape": "Cylinder", "size": [0.6, 0.08, 0.6], "segments": 16,
                                             "color": [1.0, 0.78, 0.1, 1]}},
        {"class": "MeshRenderer"},
        {"class": "Autodestruct", "settings": {"TimeDestrucy": 60}},
    ],
})


# A voice plays its clip once where the zombie was and removes itself when the clip has ended.
def voice(name, clip, seconds):
    return {
        "name": name,
        "components": [
            {"class": "AudioSource", "settings": {"clip": clip, "playOnAwake": True, "spatialBlend": 1.0,
                                                  "minDistance": 3.0}},
            {"class": "Autodestruct", "settings": {"TimeDestrucy": seconds}},
        ],
    }


VOICES = {}
for field, name, clip, seconds in [
        ("voice_idle", "Zombie_Moan", "zombie_moan", 2), ("voice_auch", "Zombie_Pain", "zombie_pain", 1),
        ("voice_interest2", "Zombie_Growl", "zombie_growl", 1), ("voice_attack", "Zombie_Attack", "zombie_attack", 1),
        ("voice_destroy", "Zombie_Death", "zombie_death", 2), ("voice_destroy_car", "Zombie_Crushed", "zombie_crushed", 1)]:
    path = "prefabs/characters/" + clip + ".json"
    write(path, voice(name, clip, seconds))
    VOICES[field] = {"prefab": path}

EFFECTS = {
    "fx_after_destroy": {"prefab": "prefabs/characters/earth.json"},
    "fx_destroy": {"prefab": "prefabs/characters/earth.json"},
    "fx_gethit": {"prefab": "prefabs/characters/zombie_hit.json"},
    "fx_coin_bonus": {"prefab": "prefabs/characters/coin_bonus.json"},
    **VOICES,
}

# A civilian the spawner places: a person the zombies hunt ("Men" is the name they look for).
write("prefabs/characters/civilian.json", {
    "name": "Men",
    "components": [
        {"class": "CapsuleCollider", "settings": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
        {"class": "MEN_AI", "settings": {"ifNotPatroll": True, "obj_Animate": {"object": "Men/Civilian_Man"},
                                         "fx_gethit": {"prefab": "prefabs/characters/zombie_hit.json"}}},
    ],
    "children": [{"prefab": "prefabs/bodies/civilian_man.json"}],
})

write("prefabs/characters/zombie.json", zombie(
    "Zomby", "prefabs/bodies/zombie.json", "Zombie", "ZOMB_AI",
    dict(clips("anim/zombie.json", ZOMBIE_CLIPS), **EFFECTS,
         Point_Ray_Left_obj={"object": "Zomby/Ray_Left"}, Point_Ray_Right_obj={"object": "Zomby/Ray_Right"},
         ObjRagdoll={"prefab": "prefabs/characters/zombie_ragdoll.json"}),
    0.3, 1.8, 1.5))

# The boss: twice a zombie's size, 500 life (a full health bar), fireballs from its chest.
boss = zombie(
    "Boss_Zomby", "prefabs/bodies/boss_zombie.json", "Boss_Zombie", "ZOMB_AI_BOSS",
    dict(clips("anim/boss_zombie.json", ZOMBIE_CLIPS), **EFFECTS, hitPoints=500,
         projectile={"prefab": "prefabs/combat/fireball.json"},
         objStartFireBall={"object": "Boss_Zomby/Fireball_Start"},
         fx_Ring={"prefab": "prefabs/characters/earth.json"},
         ObjRagdoll={"prefab": "prefabs/characters/boss_zombie_ragdoll.json"}),
    0.55, 3.1, 0)
boss["children"].append({"name": "Fireball_Start", "transform": {"position": [0, 2.4, 0.9]}})
write("prefabs/characters/boss_zombie.json", boss)
