#pragma once
// The input grid built by "Создать": cost, supply and demand cells placed on
// the window's client area.

class QWidget;

// Creates the cells of an R by C grid as children of clientArea, named,
// placed and shown in creation order (which is also their tab order).
void CreateGridCells(QWidget& clientArea, int R, int C);

// Resizes the client area to what it shows, so that the window scrolls when
// it is smaller than that.
void FitClientArea(QWidget& clientArea);
