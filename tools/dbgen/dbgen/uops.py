"""Turning a measured port column into the database's ordered uop list.

Loads come first, then the operation uops in the order measured, then the store-address and
store-data uops: the order in which the front end issues them, which the simulator relies on
when it pairs a load with the operation that consumes it.
"""
LOAD = (2, 3)
STORE_ADDRESS = (2, 3, 7)
STORE_DATA = (4,)
# Port lists the four tables may hold. A measured group outside this set means the file uses a
# port layout the simulator's models do not have.
KNOWN_PORT_LISTS = {(0,), (1,), (4,), (5,), (6,), (0, 1), (0, 5), (0, 6), (1, 5), (2, 3), (0, 1, 5),
                    (2, 3, 7), (0, 1, 5, 6)}
# Where the measurement lists no ports but counts issued uops (eliminated moves, zero idioms,
# VZEROUPPER), each uop still takes an issue slot; it runs on any ALU port.
ANY_ALU = (0, 1, 5, 6)
MAX_UOPS = 100


class UopError(ValueError):
    pass


def order_uops(ports, fused=0):
    """[(count, ports)] -> list of port tuples, ordered loads, operations, store address, store data."""
    loads, ops, addrs, datas = [], [], [], []
    for count, group in ports:
        group = tuple(sorted(group))
        if group not in KNOWN_PORT_LISTS:
            raise UopError(f"port list {group} is not one the models have")
        bucket = {LOAD: loads, STORE_ADDRESS: addrs, STORE_DATA: datas}.get(group, ops)
        bucket.extend([group] * count)
    out = loads + ops + addrs + datas
    if not out and fused > 0:
        out = [ANY_ALU] * fused
    return out[:MAX_UOPS]


def has_load(uops):
    return LOAD in uops


def has_store(uops):
    return STORE_DATA in uops or STORE_ADDRESS in uops


def format_uops(uops):
    """"{2,3} {0,1,5,6}" as the tables are written in the notes; "none" for no uops."""
    if not uops:
        return "none"
    return " ".join("{" + ",".join(str(p) for p in u) + "}" for u in uops)


def parse_uops_text(text):
    """The inverse of format_uops."""
    text = text.strip()
    if text == "none" or text == "":
        return []
    out = []
    for tok in text.split():
        if not (tok.startswith("{") and tok.endswith("}")):
            raise UopError(f"bad uop {tok!r}")
        out.append(tuple(int(p) for p in tok[1:-1].split(",")))
    return out
