"""The race tracks of the three locations: start point, gate centres (metres), laps and the
seconds each gate adds (the first number is the start gate's). Gates face the next gate."""


def track(start, gates, laps, times):
    assert len(times) == len(gates) + 1, "one time per gate, the start gate first"
    return {"start": start, "gates": gates, "laps": laps, "times": times}


LOCATION_1 = {
    "title": "Countryside",
    "camera": [[0, 28, -92], [16, 0, 0]],
    "tracks": [
        track([0, 0.2, -10], [[22, 3, -6], [42, 3.5, 4], [56, 4, 22], [54, 4, 44], [36, 4, 58], [14, 4, 64],
                               [-8, 3.5, 58], [-22, 3, 42]], 1,
              [2, 0, 0, 0, 0, 0, 0, 0, 0]),
        track([0, 0.2, 20], [[-20, 3, 22], [-38, 5, 12], [-52, 4, -8], [-40, 6, -28], [-18, 3, -34], [4, 4, -26]], 1,
              [4, 2, 2, 2, 2, 2, 0]),
        track([-20, 0.2, -50], [[0, 4, -52], [20, 9, -46], [38, 3, -30], [40, 7, -8], [24, 3, 8], [4, 6, 14]], 1,
              [3, 2, 2, 2, 2, 2, 0]),
        track([-30, 0.2, 40], [[-10, 3, 48], [12, 4, 56], [30, 5, 44], [26, 4, 22], [4, 3, 18], [-20, 4, 28]], 2,
              [3, 1, 1, 1, 1, 1, 2]),
        track([30, 0.2, -10], [[48, 3, -2], [56, 6, -20], [40, 3, -30], [22, 6, -22], [10, 3, -36], [-8, 5, -24],
                               [0, 3, -6], [18, 4, -2]], 2,
              [2, 1, 1, 1, 1, 1, 1, 1, 1]),
        track([-50, 0.2, 30], [[-34, 3, 36], [-18, 6, 30], [-10, 3, 14], [-22, 5, 0], [-40, 3, 4], [-52, 6, 16],
                               [-44, 3, 28]], 3,
              [2, 1, 1, 1, 1, 1, 1, 1]),
    ],
}

LOCATIONS = [LOCATION_1]
