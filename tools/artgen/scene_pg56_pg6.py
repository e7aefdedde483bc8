"""pg6, the chilli kitchen."""
def build(lib):
    return {"frame": 13, "label": "pg6", "items": []}
