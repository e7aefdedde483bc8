import json
def dump(obj, indent=0):
    """JSON with placements and keys kept on one line each"""
    sp = "  " * indent
    if isinstance(obj, dict):
        if not obj: return "{}"
        simple = all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v)) for v in obj.values())
        if simple or "frame" in obj or ("x" in obj and "keys" not in obj) or ("art" in obj and "keys" not in obj) or (("text" in obj or "key" in obj) and "keys" not in obj) or ("symbol" in obj and "keys" not in obj and len(json.dumps(obj)) < 160):
            s = json.dumps(obj, ensure_ascii=False, separators=(", ", ": "))
            if len(s) + len(sp) < 150 or "frame" in obj:
                return s
        items = [f'{sp}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + sp + "}"
    if isinstance(obj, list):
        if not obj: return "[]"
        if all(not isinstance(x, (dict, list)) for x in obj):
            return json.dumps(obj)
        items = [f'{sp}  {dump(v, indent + 1)}' for v in obj]
        return "[\n" + ",\n".join(items) + "\n" + sp + "]"
    return json.dumps(obj, ensure_ascii=False)
