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


def ordered_runs(ports, fused=0):
    """[(count, ports)] -> the whole measured list as runs [(ports, count)] in issue order: loads,
    the operation uops in the order measured, store address, store data. Nothing is cut: WBINVD
    measures hundreds of thousands of uops, and the list of them is never built."""
    measured = []
    for count, group in ports:
        group = tuple(sorted(group))
        if group not in KNOWN_PORT_LISTS:
            raise UopError(f"port list {group} is not one the models have")
        measured.append((group, count))
    runs = _runs(*_kinds(measured))
    if not runs and fused > 0:
        runs = [(ANY_ALU, fused)]
    return runs


def order_uops(ports, fused=0):
    """[(count, ports)] -> list of port tuples, ordered loads, operations, store address, store data,
    cut to MAX_UOPS."""
    return cut(ordered_runs(ports, fused))


def _runs(loads, ops, addrs, datas):
    return ([(LOAD, loads)] if loads else []) + list(ops) + ([(STORE_ADDRESS, addrs)] if addrs else []) + (
        [(STORE_DATA, datas)] if datas else [])


def _kinds(runs):
    """Runs of any order -> (loads, operation runs in order, store addresses, store data)."""
    loads, ops, addrs, datas = 0, [], 0, 0
    for group, count in runs:
        if group == LOAD:
            loads += count
        elif group == STORE_ADDRESS:
            addrs += count
        elif group == STORE_DATA:
            datas += count
        elif count > 0:
            ops.append((group, count))
    return loads, ops, addrs, datas


def runs_of(uops):
    """A uop list as runs of equal uops, in order."""
    runs = []
    for u in uops:
        if runs and runs[-1][0] == u:
            runs[-1] = (u, runs[-1][1] + 1)
        else:
            runs.append((u, 1))
    return runs


def expand(runs):
    return [group for group, count in runs for _ in range(count)]


def cut(runs, limit=MAX_UOPS):
    """The uop list of `runs`, at most `limit` uops. Under the limit the list is as given. Over it,
    every kind keeps its share of the measured uops (largest remainders first), so the kept uops
    run on the ports the measurement shows in the same proportions; a store-address uop stays
    paired with a store-data uop, since the front end builds each store from such a pair; a form
    keeps at least one load, one store pair and one unpaired store uop where it has them, so what
    it does with memory still shows in the row. What is kept is ordered loads, operations, store
    address, store data."""
    total = sum(count for _, count in runs)
    if total <= limit:
        return expand(runs)
    loads, ops, addrs, datas = _kinds(runs)
    pairs = min(addrs, datas)
    load, pair = _Share(1, loads, True), _Share(2, pairs, True)
    addr, data = _Share(1, addrs - pairs, True), _Share(1, datas - pairs, True)
    op_shares = [_Share(1, count, False) for _, count in ops]
    shares = [load] + op_shares + [pair, addr, data]
    room = limit - sum(s.kept * s.size for s in shares)
    per_uop = limit / total
    while True:
        open_shares = [s for s in shares if s.kept < s.measured and s.size <= room]
        if not open_shares:
            break
        # The furthest below its share, in uops; of equals, the first.
        most = max(open_shares, key=lambda s: (s.measured * per_uop - s.kept) * s.size)
        most.kept += 1
        room -= most.size
    kept_ops = [(group, s.kept) for (group, _), s in zip(ops, op_shares) if s.kept]
    return expand(_runs(load.kept, kept_ops, pair.kept + addr.kept, pair.kept + data.kept))


class _Share:
    """A kind of uop the cut shares the room out over: units of `size` uops, `measured` of them,
    `kept` so far; a kind with `floor` keeps one unit from the start where it has any."""

    def __init__(self, size, measured, floor):
        self.size, self.measured = size, measured
        self.kept = 1 if floor and measured > 0 else 0


def cap(uops):
    """A uop list cut to at most MAX_UOPS, as cut() does."""
    return cut(runs_of(uops))


def order(uops):
    """Loads, operations, store addresses, store data; the order within each kind kept."""
    return ([u for u in uops if u == LOAD] + [u for u in uops if u not in (LOAD, STORE_ADDRESS, STORE_DATA)]
            + [u for u in uops if u == STORE_ADDRESS] + [u for u in uops if u == STORE_DATA])


def complete_store_runs(runs, reads_memory, writes_memory):
    """The uops of a form that writes memory, with one store-address uop per store-data uop.

    The measurements show a store address on ports 2 and 3 only (not 7) where the address was
    complex or the store is a string or non-temporal one (MOVNTI, STOS, masked stores, lock
    add); the front end builds a store only from uops on the store-address ports {2,3,7}, so
    such a {2,3} uop would be taken as a load and the store-data uop lost with it. Loads beyond
    the one a read-modify-write form needs become store addresses, as many as there are
    store-data uops. Runs in, runs out, uncut: the list is cut once, when it is complete."""
    if not writes_memory:
        return list(runs)
    loads, ops, addrs, datas = _kinds(runs)
    missing = datas - addrs
    spare = loads - (1 if reads_memory else 0)
    moved = max(min(missing, spare), 0)
    loads -= moved
    addrs += moved
    # Store data without any load to take the address from (XSAVE on KTE measures its stores on
    # port 4 alone): every store still needs its address uop.
    addrs += max(missing - moved, 0)
    return _runs(loads, ops, addrs, datas)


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
