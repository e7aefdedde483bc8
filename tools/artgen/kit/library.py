"""Placements and the library files the generators write."""


def three_states(prefix, scale_over=1.04, scale_down=0.96):
    """the up, over and down frames of a button drawn as art PREFIX_up, PREFIX_over, PREFIX_down"""
    return [{"art": f"{prefix}_up", "from": 1, "to": 1},
            {"art": f"{prefix}_over", "from": 2, "to": 2, "scale": scale_over},
            {"art": f"{prefix}_down", "from": 3, "to": 3, "scale": scale_down}]
