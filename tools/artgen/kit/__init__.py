"""The drawing kit every generator draws with: the SVG canvas and its path shapes, and the
village's shared pieces (plants, buildings, props, the sky, signs and button boards).

`from kit import *` gives the canvas, the shapes and the pieces; the library writers and the
string keys are their own modules (kit.jsonfmt, kit.strings).
"""
import math
import random

from .svg import SVG, f
from .paths import smooth, ridge, qb, tapered, dots_d
from .plants import palm, leaf, bush
from .buildings import hut, gate, stairs
from .props import drum, mask, torch
from .sky import stars
from .signs import medallion, icon
from .boards import RING_WOOD, button_ring, wood_board, studded_board, zigzag

__all__ = ["math", "random", "SVG", "f", "smooth", "ridge", "qb", "tapered", "dots_d", "palm", "leaf",
           "bush", "hut", "gate", "stairs", "drum", "mask", "torch", "stars", "medallion", "icon",
           "RING_WOOD", "button_ring", "wood_board", "studded_board", "zigzag"]
