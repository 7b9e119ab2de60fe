#pragma once

#include <QImage>

#include "ui/cartes/StyleDessine.h"

class Carte;

// A card small enough for a whole deal's hands to lie side by side. At that size the corner
// index and the pips or figure of a face can no longer be told apart (a King from a Queen, a
// seven from an eight), so the miniature is only the rank, large, over the suit's symbol.
QImage dessineMiniature(const StyleDessine& style, const Carte& carte, double echelle = 1.0);
