#!/usr/bin/env python3
"""Writes converted.iv: a scene as the conversion into vertex-array shapes
leaves it. A coloured terrain is one triangle list over shared vertices
with normals and packed colours; beside it a column made of a triangle
strip, a fan and a line loop in one index list. Run from this folder:
    python3 make-converted.py > converted.iv"""

import math

SIZE = 30  # vertices along each side of the terrain


def height(x, z):
    return 1.5 * math.sin(x * 0.45) * math.cos(z * 0.35)


def normal(x, z):
    dx = 1.5 * 0.45 * math.cos(x * 0.45) * math.cos(z * 0.35)
    dz = -1.5 * 0.35 * math.sin(x * 0.45) * math.sin(z * 0.35)
    n = (-dx, 1.0, -dz)
    length = math.sqrt(sum(c * c for c in n))
    return tuple(c / length for c in n)


def colour(y):
    t = (y + 1.5) / 3.0
    red, green, blue = int(40 + 170 * t), int(120 + 90 * (1 - t)), int(60 * (1 - t))
    return "0x%02x%02x%02xff" % (red, green, blue)


def rows(items, per_line, indent):
    return [indent + " ".join(items[i:i + per_line]) for i in range(0, len(items), per_line)]


def terrain():
    points, normals, colours, indices = [], [], [], ["-5"]
    for row in range(SIZE):
        for column in range(SIZE):
            x, z = column - SIZE / 2, row - SIZE / 2
            y = height(x, z)
            points.append("%.3f %.3f %.3f," % (x, y, z))
            normals.append("%.4f %.4f %.4f," % normal(x, z))
            colours.append(colour(y) + ",")
    for row in range(SIZE - 1):
        for column in range(SIZE - 1):
            a = row * SIZE + column
            b, c, d = a + 1, a + SIZE, a + SIZE + 1
            indices += ["%d, %d, %d," % (a, c, b), "%d, %d, %d," % (b, c, d)]
    out = ["  LxVertexArrayShape {",
           "    vertexCoord Coordinate3 { point ["] + rows(points, 4, "      ") + ["    ] }",
           "    vertexNormal Normal { vector ["] + rows(normals, 4, "      ") + ["    ] }",
           "    vertexColor PackedColor { orderedRGBA ["] + rows(colours, 6, "      ") + ["    ] }",
           "    vertexIndex ["] + rows(indices, 6, "      ") + ["    ]", "  }"]
    return out


def column():
    points, normals, strip, fan, loop = [], [], ["-6,"], ["-7,"], ["-3,"]
    sides = 12
    for k in range(sides + 1):
        angle = 2 * math.pi * k / sides
        x, z = 1.2 * math.cos(angle), 1.2 * math.sin(angle)
        points += ["%.3f 0 %.3f," % (x, z), "%.3f 6 %.3f," % (x, z)]
        normals += ["%.4f 0 %.4f," % (math.cos(angle), math.sin(angle))] * 2
        strip += ["%d, %d," % (2 * k + 1, 2 * k)]
    top = len(points) // 2 * 2
    points.append("0 6.8 0,")
    normals.append("0 1 0,")
    fan.append("%d," % top)
    fan += ["%d," % (2 * k + 1) for k in range(sides, -1, -1)]
    loop += ["%d," % (2 * k) for k in range(sides)]
    return ["  Separator {",
            "    Translation { translation 4 %.3f -3 }" % height(4, -3),
            "    Material { diffuseColor 0.85 0.8 0.7 }",
            "    LxVertexArrayShape {",
            "      renderAsVertexBufferObject ON",
            "      vertexCoord Coordinate3 { point ["] + rows(points, 4, "        ") + ["      ] }",
            "      vertexNormal Normal { vector ["] + rows(normals, 4, "        ") + ["      ] }",
            "      vertexIndex ["] + rows(strip + fan + loop, 10, "        ") + ["      ]", "    }", "  }"]


def main():
    out = ["#Inventor V2.1 ascii", "",
           "# A scene after its conversion into vertex-array shapes: a terrain of",
           "# %d triangles over %d shared vertices with per-vertex colours, and a" % (2 * (SIZE - 1) ** 2, SIZE * SIZE),
           "# lit column of a triangle strip, a fan and a line loop drawn from",
           "# buffer objects. Made by make-converted.py.", "",
           "Separator {",
           "  PerspectiveCamera { position 0 20 30 orientation 1 0 0 -0.6 farDistance 100 }",
           "  DirectionalLight { direction -0.4 -1 -0.5 }"]
    out += terrain() + column() + ["}"]
    print("\n".join(out))


main()
