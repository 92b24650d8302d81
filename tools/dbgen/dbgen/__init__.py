"""Builds the per-model instruction databases from published per-instruction measurements."""
