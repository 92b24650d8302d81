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
        bucket.extend([group] * at_most_capped(count))
    out = loads + ops + addrs + datas
    if not out and fused > 0:
        out = [ANY_ALU] * at_most_capped(fused)
    return cap(out)


def at_most_capped(count):
    """A run of `count` equal uops cut to what cap() can still tell apart from the whole run: one
    more than the cap keeps a long run over the cap, and cap() never keeps more than MAX_UOPS of
    one run. WBINVD measures hundreds of thousands of uops; the list is never built."""
    return min(count, MAX_UOPS + 1)


def cap(uops):
    """At most MAX_UOPS uops; the operation uops give way first, so a long string store keeps the
    store-address and store-data uops the front end builds its store from."""
    if len(uops) <= MAX_UOPS:
        return list(uops)
    keep = [u for u in uops if u in (STORE_ADDRESS, STORE_DATA)][:MAX_UOPS // 2]
    rest = [u for u in uops if u not in (STORE_ADDRESS, STORE_DATA)][:MAX_UOPS - len(keep)]
    return order(rest + keep)


def order(uops):
    """Loads, operations, store addresses, store data; the order within each kind kept."""
    return ([u for u in uops if u == LOAD] + [u for u in uops if u not in (LOAD, STORE_ADDRESS, STORE_DATA)]
            + [u for u in uops if u == STORE_ADDRESS] + [u for u in uops if u == STORE_DATA])


def complete_stores(uops, reads_memory, writes_memory):
    """The uops of a form that writes memory, with one store-address uop per store-data uop.

    The measurements show a store address on ports 2 and 3 only (not 7) where the address was
    complex or the store is a string or non-temporal one (MOVNTI, STOS, masked stores, lock
    add); the front end builds a store only from uops on the store-address ports {2,3,7}, so
    such a {2,3} uop would be taken as a load and the store-data uop lost with it. Loads beyond
    the one a read-modify-write form needs become store addresses, as many as there are
    store-data uops."""
    if not writes_memory:
        return list(uops)
    out = list(uops)
    missing = out.count(STORE_DATA) - out.count(STORE_ADDRESS)
    spare = out.count(LOAD) - (1 if reads_memory else 0)
    for i in range(len(out) - 1, -1, -1):
        if missing <= 0 or spare <= 0:
            break
        if out[i] == LOAD:
            out[i] = STORE_ADDRESS
            missing -= 1
            spare -= 1
    # Store data without any load to take the address from (XSAVE on KTE measures its stores on
    # port 4 alone): every store still needs its address uop.
    out += [STORE_ADDRESS] * max(missing, 0)
    return cap(order(out))


# Forms that write memory but whose measurement shows no store-data uop at all; none is invented.
# The repeated port inputs were measured with a port that delivers nothing, so nothing was stored.
STORELESS_MEASUREMENTS = {"REP_INSB", "REP_INSW", "REP_INSD"}


def store_problem(uops, writes_memory, iclass=""):
    """Why a row that writes memory cannot make a store, or None."""
    if not writes_memory or iclass in STORELESS_MEASUREMENTS:
        return None
    if STORE_DATA not in uops:
        return "writes memory but has no store-data uop {4}"
    if STORE_ADDRESS not in uops:
        return "writes memory but has no store-address uop {2,3,7}"
    return None


def memory_problem(uops, reads_memory, writes_memory):
    """Why a row's memory uops do not fit what the form does with memory, or None: store uops in
    a form that writes none, loads in one that reads none. Such uops are not the instruction's
    operands; the front end issues loads only for a row whose kind loads and stores only for one
    whose kind stores."""
    if not writes_memory and (STORE_ADDRESS in uops or STORE_DATA in uops):
        return "has store uops {2,3,7}/{4} but writes no memory"
    if not reads_memory and LOAD in uops:
        return "has load uops {2,3} but reads no memory"
    return None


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
