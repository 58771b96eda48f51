#!/usr/bin/env python3
"""Writes labels.iv: a few hundred labels on a spiral around a sphere,
all drawn by one text collector. Run from this folder:
    python3 make-labels.py > labels.iv"""

import math

COUNT = 300
TURNS = 9

def spiral(i):
    t = (i + 0.5) / COUNT
    z = 1.0 - 2.0 * t
    r = math.sqrt(max(0.0, 1.0 - z * z))
    a = 2.0 * math.pi * TURNS * t
    return 2.2 * r * math.cos(a), 2.2 * z, 2.2 * r * math.sin(a)

def colour(i):
    h = i / COUNT * 6.0
    k = int(h) % 6
    f = h - int(h)
    return [(1, f, 0.2), (1 - f, 1, 0.2), (0.2, 1, f), (0.2, 1 - f, 1), (f, 0.2, 1), (1, 0.2, 1 - f)][k]

def main():
    out = ["#Inventor V2.1 ascii", "",
           "# %d labels on a spiral around a sphere, handed over to one text" % COUNT,
           "# collector that draws them after the sphere in one run of quads.",
           "# Labels behind the sphere are hidden by it. Made by make-labels.py.", "",
           "Separator {", "  DirectionalLight { direction -0.4 -0.6 -0.7 }",
           "  Material { diffuseColor 0.3 0.35 0.45 }", "  Sphere { radius 1.6 }",
           "  LxTextureText2Collector {", "    MaterialBinding { value PER_PART }",
           "    Material {", "      diffuseColor ["]
    out += ["        %.3f %.3f %.3f," % colour(i) for i in range(COUNT)]
    out += ["      ]", "    }", "    LxTextureText2 {", "      justification CENTER",
            "      verticalJustification VCENTER", "      string ["]
    out += ['        "P%03d",' % i for i in range(COUNT)]
    out += ["      ]", "      position ["]
    out += ["        %.4f %.4f %.4f," % spiral(i) for i in range(COUNT)]
    out += ["      ]", "    }", "  }", "}", ""]
    print("\n".join(out))

main()
