#!/usr/bin/env python3
"""Writes well-path.iv: a deviated well path as an LOD extrusion, seen from
beside its bend, so that the near part draws as a tube, the middle distance
as a line and the far end not at all. Run from this folder:
    python3 make-well-path.py > well-path.iv"""

import math

STEP = 20.0          # metres between path points
VERTICAL = 300.0     # depth of the vertical section
BUILD_RADIUS = 400.0  # radius of the bend into the horizontal
LATERAL = 2400.0     # length of the horizontal section

def path():
    points = []
    z = 0.0
    while z > -VERTICAL:
        points.append((0.0, 0.0, z))
        z -= STEP
    # A quarter circle from vertical to horizontal along +x.
    steps = int(0.5 * math.pi * BUILD_RADIUS / STEP)
    for i in range(steps + 1):
        a = 0.5 * math.pi * i / steps
        points.append((BUILD_RADIUS * (1 - math.cos(a)), 0.0, -VERTICAL - BUILD_RADIUS * math.sin(a)))
    x0, _, z0 = points[-1]
    x = STEP
    while x <= LATERAL:
        points.append((x0 + x, 0.0, z0 - 0.02 * x))
        x += STEP
    return points

def colour(depth):
    # Shallow yellow through orange to deep red.
    t = min(1.0, max(0.0, depth / 800.0))
    return (1.0, 0.9 - 0.7 * t, 0.2 - 0.15 * t)

def main():
    points = path()
    out = ["#Inventor V2.1 ascii", "",
           "# A deviated well path as an LOD extrusion, coloured by depth, seen from",
           "# beside its bend: within 900 m of the eye it is a tube, out to 2000 m a",
           "# line, and beyond that it is not drawn. Made by make-well-path.py.", "",
           "Separator {",
           "  PerspectiveCamera {",
           "    position -350 -550 -120",
           "    orientation 0.6686 -0.4045 -0.6240 1.5400",
           "    nearDistance 10",
           "    farDistance 5000",
           "    heightAngle 0.9",
           "  }",
           "  DirectionalLight { direction 0.3 0.6 -0.75 }",
           "  SoLODExtrusion {",
           "    radius 12",
           "    circleSegmentCount 16",
           "    lodDistance1 900",
           "    lodDistance2 2000",
           "    spine ["]
    out += ["      %.2f %.2f %.2f," % p for p in points]
    out += ["    ]", "    color ["]
    out += ["      %.3f %.3f %.3f," % colour(-p[2]) for p in points]
    out += ["    ]", "  }", "}", ""]
    print("\n".join(out))

main()
