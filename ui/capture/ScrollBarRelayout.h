#pragma once

class QAbstractScrollArea;

namespace quillon {

// A scroll area lays its bars out again after every change of a bar's range, to show or hide
// them. For an area whose bars are always shown, that layout only redraws both bars and the
// frame behind them each time a line is added. Qt offers no public way to stop it, so this cuts
// the connection to Qt's private slot by name; true when both bars' connections were cut. A
// resize still lays the bars out. A test fails when a later Qt no longer has that slot.
bool StopScrollBarRelayout(QAbstractScrollArea& area);

}  // namespace quillon
