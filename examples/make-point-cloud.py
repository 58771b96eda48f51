#!/usr/bin/env python3
"""Writes point-cloud.iv: 100,000 points on a rolling terrain, a 400 by 250
grid of whole-unit coordinates scaled down by the file; the points nearest
the camera are drawn as spheres, the rest as GL points. Run from this folder:
    python3 make-point-cloud.py > point-cloud.iv"""

import math

COLUMNS = 400
ROWS = 250

def height(x, z):
    return round(12.0 * math.sin(x * 0.03) * math.cos(z * 0.025) + 4.0 * math.sin(x * 0.09 + z * 0.07))

def main():
    points = []
    for row in range(ROWS):
        z = row - ROWS // 2
        for column in range(COLUMNS):
            x = column - COLUMNS // 2
            points.append("%d %d %d," % (x, height(x, z), z))
    lines = [" ".join(points[i:i + 8]) for i in range(0, len(points), 8)]
    out = ["#Inventor V2.1 ascii", "",
           "# %d points on a terrain. Points within 40 units of the eye are" % len(points),
           "# spheres, the others GL points. Made by make-point-cloud.py.", "",
           "Separator {",
           "  PerspectiveCamera { position 0 25 90 orientation 1 0 0 -0.4 farDistance 400 }",
           "  DirectionalLight { direction -0.3 -1 -0.4 }",
           "  Material { diffuseColor 0.4 0.8 0.5 }",
           "  Scale { scaleFactor 0.5 0.5 0.5 }",
           "  Coordinate3 {", "    point ["]
    out += ["      " + line for line in lines]
    out += ["    ]", "  }",
            "  SoPointCloud { shape SPHERE itemSize 0.8 detailDistance 80 }", "}", ""]
    print("\n".join(out))

if __name__ == "__main__":
    main()
