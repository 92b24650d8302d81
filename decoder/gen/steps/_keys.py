"""Pattern-key layout: which inputs a key builder packs, where each sits, and how keys are packed.

Shared by the key-builder step and the finder step, so that the keys the finders store and the keys
the builders compute at decode time come from one packing rule.
"""
import os


class KeyInput:
    def __init__(self, name, width, sort_name, source):
        self.name = name            # input name as it appears in builder names (_map keeps its '_')
        self.width = width
        self.sort_name = sort_name
        self.source = source        # field | eq:F:V | eq0:F | osz_nonterm | df64 | asz_nonterm

    @property
    def name_part(self):
        """The input's part of a builder name: lower case, leading '_' dropped."""
        return self.name.lstrip("_")


def _rows(path):
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            yield line.split("\t")


def load_inputs(data_dir):
    inputs = {}
    for cols in _rows(os.path.join(data_dir, "key_inputs.tsv")):
        name, width, sort_name, source = cols
        inputs[name] = KeyInput(name, int(width), sort_name, source)
    return inputs


class Builder:
    def __init__(self, inputs):
        # inputs: list of KeyInput in key order
        self.inputs = inputs
        self.positions = []
        pos = 0
        for i in inputs:
            self.positions.append(pos)
            pos += i.width
        self.bits = pos

    @property
    def short_name(self):
        return "_".join(i.name_part for i in self.inputs)

    @property
    def name(self):
        return "zan_key_" + self.short_name

    def pack(self, values):
        """values: dict input name -> value; every input must be present."""
        key = 0
        for inp, pos in zip(self.inputs, self.positions):
            key += values[inp.name] << pos
        return key

    def layout(self):
        return list(zip(self.inputs, self.positions))


def make_builder(inputs_by_name, names):
    ins = sorted((inputs_by_name[n] for n in names), key=lambda i: i.sort_name.encode())
    return Builder(ins)


def load_builders(ctx, inputs_by_name):
    """Reads key_builders.tsv, recomputes every stated position and width, returns name -> Builder."""
    builders = {}
    for cols in _rows(ctx.data("key_builders.tsv")):
        short, placed, bits, callers = cols
        stated = []
        for item in placed.split():
            name, pos = item.split("@")
            ctx.check(name in inputs_by_name, f"key builder {short}: unknown input {name}")
            stated.append((name, int(pos)))
        b = make_builder(inputs_by_name, [n for n, _ in stated])
        got = [(i.name, p) for i, p in b.layout()]
        ctx.check(got == stated, f"key builder {short}: packing rule gives {got}, stated {stated}")
        ctx.check(b.bits == int(bits), f"key builder {short}: {b.bits} key bits, stated {bits}")
        ctx.check(b.short_name == short, f"key builder {short}: inputs spell {b.short_name}")
        ctx.check("vexvalid" in [i.name for i in b.inputs], f"key builder {short} lacks vexvalid")
        ctx.check(short not in builders, f"key builder {short} listed twice")
        b.callers = callers
        builders[short] = b
    ctx.check(len(builders) == 80, f"{len(builders)} key builders, expected 80")
    widest = max(b.bits for b in builders.values())
    ctx.check(widest == 23, f"widest key has {widest} bits, expected 23")
    return builders


# Values a template's stored keys take for an input its rule leaves open: each input runs over its
# own set independently, so combinations no decode produces are stored as well.
def open_values(inp, space, map_):
    n = inp.name
    if n == "vexvalid":
        return [space]
    if n == "_map":
        return [map_]
    if n == "mode":
        return [0, 1, 2]
    if n in ("easz", "eosz", "eosz_df64"):
        return [1, 2, 3]
    if n == "rep":
        return [0, 2, 3]
    if n in ("vl", "vex_prefix", "mod"):
        return [0, 1, 2, 3]
    return list(range(1 << inp.width))
