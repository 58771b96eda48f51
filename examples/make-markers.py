#!/usr/bin/env python3
"""Writes markers.iv: a field of billboard trees turning toward the viewer
about the vertical, screen-aligned squares under their markers, and the
markers of the 60 trees nearest the eye."""

import math

N = 12
positions = []
for i in range(N):
    for j in range(N):
        x = (i - (N - 1) / 2) * 1.5 + 0.3 * math.sin(j * 1.7)
        z = (j - (N - 1) / 2) * 1.5 + 0.3 * math.cos(i * 1.3)
        positions.append((x, 0.0, z))


def vec(v):
    return " ".join("%.3f" % c for c in v)


def joined(values, per_line=4):
    lines = []
    for k in range(0, len(values), per_line):
        lines.append("      " + ", ".join(values[k:k + per_line]) + ",")
    return "\n".join(lines)


tops = [vec((x, 1.6, z)) for (x, _, z) in positions]
colours = [vec((0.5 + 0.5 * math.sin(k * 0.37), 0.6 + 0.4 * math.cos(k * 0.21), 0.3 + 0.7 * ((k * 7) % 11) / 10))
           for k in range(len(positions))]
markers = [str(60 + (k % 30)) for k in range(len(positions))]

scene = """#Inventor V2.1 ascii

# A field of %d billboard trees, each turning about the vertical toward the
# viewer; a screen-aligned square and a marker above every tree, the
# markers only for the 60 trees nearest the eye. Made by make-markers.py.

Separator {
  PerspectiveCamera { position 0 9 17 orientation 1 0 0 -0.5 nearDistance 1 farDistance 60 }
  DirectionalLight { direction -0.3 -0.8 -0.5 }
  Separator {
    Material { diffuseColor 0.35 0.3 0.2 }
    Translation { translation 0 -0.01 0 }
    Cube { width 20 height 0.02 depth 20 }
  }
  Separator {
    Material { diffuseColor 0.15 0.55 0.2 }
    Vexaboard {
      position [
%s
      ]
      coord [ -0.6 0.3 0, 0.6 0.3 0, 0 1.5 0,  -0.12 0 0, 0.12 0 0, 0 0.3 0 ]
      normal 0 0 1
    }
  }
  Separator {
    LightModel { model BASE_COLOR }
    BaseColor { rgb 0.9 0.9 0.95 }
    Vexaboard {
      axisOfRotation 0 0 0
      shapeType QUADS
      position [
%s
      ]
      coord [ -0.12 -0.12 0, 0.12 -0.12 0, 0.12 0.12 0, -0.12 0.12 0 ]
    }
  }
  Separator {
    Material {
      diffuseColor [
%s
      ]
    }
    MaterialBinding { value PER_VERTEX }
    Coordinate3 {
      point [
%s
      ]
    }
    LxMarkerSet {
      markerIndex [
%s
      ]
      maxMarkersToRender 60
    }
  }
}
""" % (len(positions), joined([vec(p) for p in positions]), joined([vec((x, 1.9, z)) for (x, _, z) in positions]),
       joined(colours), joined([vec((x, 2.3, z)) for (x, _, z) in positions]), joined(markers, 15))

with open("markers.iv", "w") as out:
    out.write(scene)
