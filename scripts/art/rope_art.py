#!/usr/bin/env python3
"""Draws the pictures that are made of rope: the logo, the app icon and the ornaments.

Run it after changing a curve; it rewrites the SVG files under assets/Art.
"""

import math
import re
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "Art"

# Outline, body and highlight.
CORAL = ("#8E2A1E", "#EE5D43", "#FF9B7D")
TEAL = ("#0A514B", "#17A394", "#6CDCC8")
GOLD = ("#A5650F", "#FFC53D", "#FFE79B")
PLUM = ("#4A2B6E", "#9466C6", "#C7A6EC")
HEMP = ("#9A6A3A", "#E9C48C", "#FBE8C2")
FAINT = ("#EDC69A", "#F8DDB8", "#FDEBCF")


def flatten(path):
    """Points along a path of one M followed by absolute C segments."""
    numbers = [float(n) for n in re.findall(r"-?[\d.]+", path)]
    controls = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
    for i in range(0, len(controls) - 1, 3):
        a, b, c, d = controls[i:i + 4]
        for t in (k / 200 for k in range(200)):
            yield (1 - t)**3 * a + 3 * (1 - t)**2 * t * b + 3 * (1 - t) * t * t * c + t**3 * d


class Rope:
    """A rope along `path`. `over` is the part of its length, as two fractions, that crosses on top."""

    def __init__(self, path, colours, width, over=None):
        self.path, self.colours, self.width = path, colours, width
        self.over = over
        points = list(flatten(path))
        self.strands = []
        travelled = 0
        for here, ahead in zip(points, points[1:]):
            if travelled >= len(self.strands) * width * 0.5:
                self.strands.append((here, math.degrees(math.atan2((ahead - here).imag, (ahead - here).real))))
            travelled += abs(ahead - here)
        self.ends = (points[0], points[-1])

    def stroke(self, colour, extra, drop=0):
        return (f'<path d="{self.path}" transform="translate(0 {drop})" fill="none" stroke="{colour}" '
                f'stroke-width="{self.width + extra}" stroke-linecap="round" stroke-linejoin="round"/>')

    def whole(self):
        return self.stretch(0, len(self.strands), "round")

    def raised(self):
        """The stretch that lies over its neighbours, to be drawn once more on top of them."""
        return self.stretch(*(round(fraction * len(self.strands)) for fraction in self.over), "butt")

    def stretch(self, start, end, cap):
        core = " ".join(f"{p.real:.1f},{p.imag:.1f}" for p, _ in self.strands[start:end])
        # The strands reach past the outline's cut ends, so that no seam shows.
        strands = "\n".join(self.strand(*s) for s in self.strands[max(start - 2, 0):end + 2])
        return (f'<polyline points="{core}" fill="none" stroke="{self.colours[0]}" stroke-linecap="{cap}" '
                f'stroke-width="{self.width * 1.16:.0f}" stroke-linejoin="round"/>\n{strands}')

    def strand(self, at, heading):
        outline, body, light = self.colours
        w = self.width
        return (f'<g transform="translate({at.real:.1f} {at.imag:.1f}) rotate({heading + 48:.0f})">'
                f'<ellipse rx="{w * .62:.1f}" ry="{w * .25:.1f}" fill="{body}" stroke="{outline}" '
                f'stroke-width="{w * .055:.1f}"/><ellipse rx="{w * .33:.1f}" ry="{w * .085:.1f}" fill="{light}"/></g>')


def weave(ropes):
    return [rope.whole() for rope in ropes] + [rope.raised() for rope in ropes if rope.over]


def pin(at, colours, radius):
    outline, body, light = colours
    return (f'<g transform="translate({at.real:.0f} {at.imag:.0f}) scale({radius / 30:.2f})">'
            f'<circle cy="4" r="32" fill="{outline}"/><circle r="30" fill="{body}" stroke="{outline}" stroke-width="3"/>'
            f'<circle r="13" fill="#FFFAF0"/><path d="M-21-8A23 23 0 0 1-4-22" fill="none" stroke="{light}" '
            f'stroke-width="5" stroke-linecap="round"/></g>')


def sticker(ropes, pins):
    """Ropes and pins on a paper cut-out that casts a shadow."""
    parts = []
    for colour, drop in (("#E2B07C", 16), ("#FFFAF0", 0)):
        parts += [rope.stroke(colour, 44, drop) for rope in ropes]
        parts += [f'<circle cx="{at.real:.0f}" cy="{at.imag + drop:.0f}" r="{radius + 22}" fill="{colour}"/>'
                  for at, _, radius in pins]
    parts += [rope.stroke("#EBD3B0", 4, 8) for rope in ropes]
    return parts + weave(ropes) + [pin(*p) for p in pins]


def save(name, width, height, parts):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
    (ART / f"{name}.svg").write_text("\n".join([head, "<!-- Drawn by scripts/art/rope_art.py. -->", *parts, "</svg>\n"]))


def ring(x, y, rx, ry):
    """A closed loop that starts at its top."""
    kx, ky = round(rx * .56), round(ry * .56)
    return (f"M{x} {y - ry} C{x + kx} {y - ry} {x + rx} {y - ky} {x + rx} {y} C{x + rx} {y + ky} {x + kx} {y + ry} {x} {y + ry} "
            f"C{x - kx} {y + ry} {x - rx} {y + ky} {x - rx} {y} C{x - rx} {y - ky} {x - kx} {y - ry} {x} {y - ry}")


def logo():
    w = 36
    big_l = Rope("M104 62 C104 120 92 190 86 250 C82 294 104 298 134 294 C160 290 186 290 214 296", CORAL, w)
    first_o = Rope(ring(322, 208, 72, 78), GOLD, w, (.04, .2))
    second_o = Rope(ring(430, 208, 72, 78), PLUM, w)
    first_s = Rope("M664 152 C640 120 570 122 570 166 C570 212 668 196 668 248 C668 296 590 298 560 262", CORAL, w)
    small_e = Rope("M728 214 C780 224 850 214 848 172 C846 118 736 112 732 204 C730 290 826 314 892 246", CORAL, w, (.5, .8))
    big_e = Rope("M296 420 C260 376 164 386 166 446 C168 490 222 506 262 500 C222 496 150 512 148 572 C146 644 262 650 304 600",
                 TEAL, w)
    small_n = Rope("M374 550 C384 500 408 478 442 478 C492 478 484 560 486 622", TEAL, w)
    n_stem = Rope("M366 476 C370 520 370 570 368 622", TEAL, w)
    small_d = Rope("M668 510 C630 456 552 474 552 552 C552 630 640 640 670 580", TEAL, w)
    d_stem = Rope("M678 388 C676 450 670 560 680 622", TEAL, w)
    last_s = Rope("M846 492 C824 460 752 462 752 506 C752 552 852 534 852 596 C852 670 740 700 620 704 "
                  "C500 708 420 690 330 706", TEAL, w)
    ropes = [big_l, first_o, second_o, first_s, small_e, big_e, small_n, n_stem, small_d, d_stem, last_s]
    pins = [(big_l.ends[0], CORAL, 34), (small_e.ends[1], CORAL, 30), (big_e.ends[0], TEAL, 30), (last_s.ends[1], TEAL, 34)]
    save("Logo", 960, 790, sticker(ropes, pins))


def hooked_pair(name, backdrop):
    """Two ropes hooked round each other: the game in one picture."""
    left = Rope("M118 122 C230 130 326 176 326 256 C326 336 230 382 118 390", CORAL, 50, (.1, .5))
    right = Rope("M394 122 C282 130 186 176 186 256 C186 336 282 382 394 390", TEAL, 50)
    pins = [(end, rope.colours, 50) for rope in (left, right) for end in rope.ends]
    shadows = [rope.stroke("#DDB888", 6, 12) for rope in (left, right)] if backdrop else []
    save(name, 512, 512, backdrop + shadows + weave([left, right]) + [pin(*p) for p in pins])


def ornaments():
    save("Widgets/LevelPath", 200, 60, weave([Rope("M10 22 C70 44 130 44 190 22", HEMP, 22)]))
    curl = Rope("M-30 420 C120 440 330 380 330 250 C330 150 190 150 190 250 C190 370 470 330 500 -30", FAINT, 44, (.55, .9))
    save("Curl", 560, 480, weave([curl]))


logo()
hooked_pair("Tangle", [])
hooked_pair("AppIcon", ['<rect x="8" y="16" width="496" height="488" rx="112" fill="#B9814D"/>',
                        '<rect x="16" y="16" width="480" height="468" rx="104" fill="#FBE9CC" stroke="#D9A86F" stroke-width="16"/>'])
ornaments()
