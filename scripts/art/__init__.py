"""Time Parcel's pictures, drawn as hand-written SVG by subject (see scripts/gen-art.py)."""
