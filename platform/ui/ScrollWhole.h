#pragma once

class QWidget;

namespace kx::ui {

// Everything the widget lays out moves, each item at its place, into a
// scroll area that fills it: a page taller than the screen scrolls on its
// own instead of making every page of its tab widget as tall.
// (Defined with the form's own fitting to the screen, which uses it.)
void scrollWhole(QWidget *w);

} // namespace kx::ui
