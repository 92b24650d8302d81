"""Small fixtures: measured rows copied from the model files, in the files' own format."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(__file__), "..")))

from dbgen import measurements  # noqa: E402

HEADER = '"instruction","family","latency","throughput","uops","ports"\n'


def forms_from_csv(lines, asm=None):
    """Parses CSV lines (without the header) through the real reader; asm maps name -> line."""
    with tempfile.NamedTemporaryFile("w", suffix=".csv", encoding="utf-8", delete=False) as f:
        f.write(HEADER + "".join(line.rstrip("\n") + "\n" for line in lines))
        path = f.name
    try:
        forms = measurements.read_csv(path)
    finally:
        os.unlink(path)
    for f in forms:
        f.asm = (asm or {}).get(f.name, "")
    return forms
