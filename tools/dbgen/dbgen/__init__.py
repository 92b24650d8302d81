"""Builds the per-model instruction databases from published per-instruction measurements."""

# The four machine models, in the order the tables are written.
MODELS = ("LRK", "WRN", "KTE", "KTX")
