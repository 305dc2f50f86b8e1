#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <cmath>
#include <map>

#include "platform/GridHeadings.h"
#include "platform/qt/Contrast.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtGridView.h"
#include "platform/qt/WarningTint.h"
#include "tests/GridHeadingsShown.h"

namespace quillon {
namespace {

TEST(SplitHeaderTextTest, SplitsAtBarsTrimsBlanksAndDropsTheEmptyTail) {
  const struct {
    const char* text;
    std::vector<std::string> headings;
  } cases[] = {
      {"FRAME | RPM | ", {"FRAME", "RPM"}},
      {"FRAME | RPM", {"FRAME", "RPM"}},
      {"", {}},
      {" | ", {""}},
      {"INJ PW | | CHG TMP | ", {"INJ PW", "", "CHG TMP"}},
      {"\tA | ", {"\tA"}},  // only blanks are trimmed
      // Two bars side by side are a bar inside a heading.
      {"FRAME | || | A||B | C|| | ||D | ", {"FRAME", "|", "A|B", "C|", "|D"}},
      {"|||| | ", {"||"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitHeaderText(c.text), c.headings) << c.text;
}

TEST(QtGridViewTest, StartsInItsDesignShape) {
  const QtGridView grid;
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(GridHeadingsShown(grid), QStringList(5, QString()));
  EXPECT_TRUE(grid.horizontalHeader()->font().bold());
  EXPECT_FALSE(grid.font().bold());
  EXPECT_TRUE(grid.showGrid());
}

TEST(QtGridViewTest, ShowsDefinedHeadingsAndIgnoresCellsOutsideTheGrid) {
  QtGridView grid;
  grid.Reset();
  EXPECT_EQ(grid.rowCount(), 0);
  EXPECT_EQ(grid.columnCount(), 0);

  grid.Define(2, 3, true, true, "FRAME | RPM | ");
  grid.SetRedraw(false);
  grid.SetCellText(1, 1, "-30");
  grid.SetCellText(2, 3,
                   "\xb0"
                   "F");             // Latin-1 degree sign
  grid.SetCellText(1, 4, "beyond");  // more data columns than headings
  grid.SetCellText(3, 1, "beyond");
  grid.SetCellText(0, 1, "beyond");
  grid.SetRedraw(true);

  EXPECT_EQ(GridHeadingsShown(grid), (QStringList{"FRAME", "RPM", ""}));
  EXPECT_FALSE(grid.horizontalHeader()->isHidden());
  ASSERT_EQ(grid.rowCount(), 2);
  ASSERT_EQ(grid.columnCount(), 3);
  EXPECT_EQ(grid.Text(0, 0), "-30");
  EXPECT_EQ(grid.Text(1, 2), QString::fromUtf8("\xc2\xb0"
                                               "F"));
  EXPECT_TRUE(grid.updatesEnabled());

  // A header text longer than the columns is cut, and the rows it defines are empty.
  grid.Define(1, 1, true, true, "FRAME | RPM | ");
  EXPECT_EQ(GridHeadingsShown(grid), QStringList{"FRAME"});
  EXPECT_EQ(grid.Text(0, 0), "");
}

// A grid holding texts whose widths are easy to get wrong: long runs of narrow letters against
// few wide ones, a heading wider than its cells, an empty column, a Latin-1 degree sign.
void FillOddWidths(QtGridView& grid) {
  grid.Reset();
  grid.Define(3, 6, true, true, "FRAME | RPM | CHARGE TEMPERATURE | | WIDE | NARROW | ");
  grid.SetRedraw(false);
  const char* rows[3][6] = {
      {"-31", "3000",
       "\xb0"
       "F",
       "", "WWWW", "iiiiiiiiii"},
      {"-30", "11111", "12", "", "1111111", "MMMM"},
      {"1", "888", "-1", "", "MW", "l"},
  };
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 6; ++c) grid.SetCellText(r + 1, c + 1, rows[r][c]);
  }
  grid.SetRedraw(true);
}

TEST(QtGridViewTest, FitsEachColumnAsQtsOwnFittingWould) {
  QtGridView grid;
  FillOddWidths(grid);
  std::vector<int> fitted;
  for (int c = 0; c < grid.columnCount(); ++c) fitted.push_back(grid.columnWidth(c));

  grid.resizeColumnsToContents();  // Qt's fitting, laying out every cell's text
  for (int c = 0; c < grid.columnCount(); ++c) EXPECT_EQ(fitted[c], grid.columnWidth(c)) << c;
}

// The grid's look was first that of Qt's own table under a style sheet; the grid now draws
// its headings and lines itself and must still look the same, to the pixel.
TEST(QtGridViewTest, LooksAsQtsTableUnderTheGridStyleSheet) {
  QtGridView grid;
  grid.resize(400, 120);
  FillOddWidths(grid);

  QStandardItemModel cells(grid.rowCount(), grid.columnCount());
  for (int c = 0; c < grid.columnCount(); ++c) {
    cells.setHeaderData(c, Qt::Horizontal, grid.Heading(c));
    for (int r = 0; r < grid.rowCount(); ++r)
      cells.setItem(r, c, new QStandardItem(grid.Text(r, c)));
  }
  QTableView sheet;
  sheet.setStyleSheet(
      "QTableView { gridline-color: rgb(192, 192, 192); }"
      "QHeaderView::section { background-color: rgb(192, 192, 192); color: black;"
      " border: none; border-right: 1px solid rgb(128, 128, 128);"
      " border-bottom: 1px solid rgb(128, 128, 128); padding: 1px 4px; }");
  sheet.setFont(grid.font());
  sheet.horizontalHeader()->setFont(grid.horizontalHeader()->font());
  sheet.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  sheet.verticalHeader()->hide();
  sheet.verticalHeader()->setDefaultSectionSize(sheet.fontMetrics().height() + 4);
  sheet.setModel(&cells);
  sheet.resizeColumnsToContents();
  sheet.resize(grid.size());
  // The heading row is one line high, as the grid's.
  sheet.horizontalHeader()->setFixedHeight(grid.horizontalHeader()->height());

  for (int c = 0; c < grid.columnCount(); ++c) EXPECT_EQ(grid.columnWidth(c), sheet.columnWidth(c));
  EXPECT_EQ(grid.rowHeight(0), sheet.rowHeight(0));
  EXPECT_EQ(grid.grab().toImage(), sheet.grab().toImage());
}

// The grid draws a cell with one text layout of its own; what it draws must not differ from
// Qt's own delegate, whether the text fits its column, only just fits, or is cut short.
TEST(QtGridViewTest, DrawsCellsAsQtsOwnDelegateAtEveryColumnWidth) {
  QtGridView ours, qts;
  qts.setItemDelegate(new QStyledItemDelegate(&qts));
  for (QtGridView* grid : {&ours, &qts}) {
    grid->resize(400, 120);
    FillOddWidths(*grid);
    grid->SetCellText(2, 2, "AVAWAV.To");  // kerned pairs
  }
  const int fitted = ours.columnWidth(1);
  for (int width = fitted - 40; width <= fitted + 3; ++width) {
    for (QtGridView* grid : {&ours, &qts}) {
      for (int c = 1; c < grid->columnCount(); ++c) grid->setColumnWidth(c, width);
    }
    EXPECT_EQ(ours.grab().toImage(), qts.grab().toImage()) << "columns " << width << " wide";
  }
}

// WCAG contrast between two colours: 1 for the same colour, 21 for black on white.
double Contrast(QColor a, QColor b) {
  const auto luminance = [](QColor colour) {
    const auto linear = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in an area of an image: the most common colour is the
// background, and the text is the pixel that stands out from it most.
double TextContrast(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb background = 0;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) std::tie(background, most) = std::pair(colour, count);
  }
  double best = 1;
  for (const auto& [colour, count] : counts) {
    best = std::max(best, Contrast(QColor(background), QColor(colour)));
  }
  return best;
}

QPalette DarkPalette() {
  QPalette dark;
  for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                     {QPalette::WindowText, Qt::white},
                                     {QPalette::Base, QColor(35, 35, 35)},
                                     {QPalette::Text, Qt::white},
                                     {QPalette::Button, QColor(53, 53, 53)},
                                     {QPalette::ButtonText, Qt::white}}) {
    dark.setColor(role, colour);
  }
  return dark;
}

// Rendered by the real widget: the headings and a cell, under a light and a dark theme.
TEST(QtGridViewTest, HeadingsAndCellsStayReadableInLightAndDarkThemes) {
  const QPalette light = QApplication::style()->standardPalette();
  for (const auto& [theme, palette] : {std::pair{"light", light}, {"dark", DarkPalette()}}) {
    QApplication::setPalette(palette);
    QtGridView grid;
    grid.resize(400, 120);
    FillOddWidths(grid);
    const QImage image = grid.grab().toImage();
    const QHeaderView& header = *grid.horizontalHeader();
    const QRect heading(header.mapTo(&grid, QPoint(header.sectionViewportPosition(2), 0)),
                        QSize(header.sectionSize(2) - 2, header.height() - 2));
    EXPECT_GE(TextContrast(image, heading), 4.5) << theme << " heading";
    const QRect cell = grid.visualRect(grid.model()->index(1, 1)).adjusted(1, 1, -2, -2);
    EXPECT_GE(TextContrast(image, cell.translated(grid.viewport()->mapTo(&grid, QPoint()))), 4.5)
        << theme << " cell";
  }
  QApplication::setPalette(light);
}

// A cell that broke a limit says so in its tool tip and its accessible description, not by its
// colour alone; a cell flagged twice names both, cells outside the grid are ignored, and a new
// run starts unmarked.
TEST(QtGridViewTest, FlaggedCellsNameTheirFindings) {
  QtGridView grid;
  FillOddWidths(grid);
  grid.SetCellFlags({{2, 2, "INJ DC 92 % at frame -30: injectors near their limit"},
                     {3, 3, "first"},
                     {3, 3, "second"},
                     {4, 1, "below the last row"},
                     {1, 7, "past the last column"},
                     {0, 1, "row 0"}});
  const QAbstractItemModel& cells = *grid.model();
  const QModelIndex flagged = cells.index(1, 1);
  EXPECT_EQ(cells.data(flagged, Qt::ToolTipRole).toString(),
            QStringLiteral("INJ DC 92 % at frame -30: injectors near their limit"));
  EXPECT_EQ(cells.data(flagged, Qt::AccessibleDescriptionRole),
            cells.data(flagged, Qt::ToolTipRole));
  EXPECT_EQ(cells.data(flagged, Qt::BackgroundRole).value<QBrush>().color(),
            WarningBackground(grid.palette().color(QPalette::Text)));
  EXPECT_EQ(cells.data(flagged, Qt::DisplayRole).toString(), QStringLiteral("11111"));
  EXPECT_EQ(grid.Flag(2, 2), QStringLiteral("first\nsecond"));

  int marked = 0;
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < grid.columnCount(); ++c) {
      const QModelIndex cell = cells.index(r, c);
      const bool plain = !cells.data(cell, Qt::ToolTipRole).isValid() &&
                         !cells.data(cell, Qt::AccessibleDescriptionRole).isValid() &&
                         !cells.data(cell, Qt::BackgroundRole).isValid();
      marked += plain ? 0 : 1;
    }
  EXPECT_EQ(marked, 2);

  grid.SetCellFlags({});
  EXPECT_TRUE(grid.Flag(1, 1).isNull());
  grid.SetCellFlags({{1, 1, "again"}});
  FillOddWidths(grid);  // a new fill
  EXPECT_TRUE(grid.Flag(0, 0).isNull());
}

// The warning tint for the theme's text colour reads at 4.5:1 or better and stays warm, also for
// a mid-grey text that neither amber suits at first.
TEST(WarningTintTest, KeepsTheTextReadableInEveryTheme) {
  const QColor texts[] = {Qt::black,
                          QColor(0x1f, 0x1f, 0x1f),
                          Qt::white,
                          QColor(0xe0, 0xe0, 0xe0),
                          QColor(0x77, 0x77, 0x77),
                          QColor(0x90, 0x90, 0x90)};
  for (const QColor& text : texts) {
    const QColor tint = WarningBackground(text);
    EXPECT_GE(ContrastRatio(text, tint), 4.5) << text.name().toStdString();
    EXPECT_GE(Contrast(text, tint), 4.5) << text.name().toStdString();
    EXPECT_GE(tint.red(), tint.blue()) << tint.name().toStdString();
  }
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::red, Qt::red), 1, 1e-9);
}

// Drawn by the real widget under a light and a dark theme: the flagged cell's background is the
// warning tint, and its text reads on it.
TEST(QtGridViewTest, FlaggedCellStaysReadableInLightAndDarkThemes) {
  const QPalette light = QApplication::style()->standardPalette();
  for (const auto& [theme, palette] : {std::pair{"light", light}, {"dark", DarkPalette()}}) {
    QApplication::setPalette(palette);
    QtGridView grid;
    grid.resize(400, 120);
    FillOddWidths(grid);
    grid.SetCellFlags({{2, 2, "over"}});
    const QImage image = grid.grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(1, 1))
                           .adjusted(1, 1, -2, -2)
                           .translated(grid.viewport()->mapTo(&grid, QPoint()));
    const QColor tint = WarningBackground(palette.color(QPalette::Text));
    EXPECT_EQ(QColor(image.pixel(cell.topLeft())), tint) << theme;
    EXPECT_GE(TextContrast(image, cell), 4.5) << theme;
  }
  QApplication::setPalette(light);
}

// 30 rows of 20 columns, shown in a grid too small for them.
void FillWide(QtGridView& grid) {
  grid.resize(300, 150);
  grid.Define(30, 20, true, true, "FRAME | ");
  grid.SetRedraw(false);
  for (int r = 1; r <= 30; ++r) {
    grid.SetCellText(r, 1, std::to_string(r - 31));
    for (int c = 2; c <= 20; ++c) grid.SetCellText(r, c, "1234.56");
  }
  grid.SetRedraw(true);
  grid.show();
  QCoreApplication::processEvents();
}

TEST(QtGridViewTest, FirstColumnStaysInViewWhenScrolledRight) {
  QtGridView grid;
  FillWide(grid);

  grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
  grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  ASSERT_GT(grid.horizontalScrollBar()->value(), grid.columnWidth(0));

  const QTableView& frozen = grid.FrozenColumn();
  EXPECT_TRUE(frozen.isVisible());
  EXPECT_EQ(frozen.geometry().left(), grid.frameWidth());
  EXPECT_EQ(frozen.width(), grid.columnWidth(0));
  EXPECT_EQ(frozen.horizontalHeader()->height(), grid.horizontalHeader()->height());
  // It shows the rows the grid shows, beside them: the last row at the bottom.
  const QModelIndex bottomLeft = frozen.indexAt(QPoint(2, frozen.viewport()->height() - 2));
  EXPECT_EQ(bottomLeft.column(), 0);
  EXPECT_EQ(bottomLeft.row(),
            grid.indexAt(QPoint(grid.columnWidth(0) + 2, grid.viewport()->height() - 2)).row());
  EXPECT_EQ(bottomLeft.data().toString(), "-1");
  for (int c = 1; c < grid.columnCount(); ++c) EXPECT_TRUE(frozen.isColumnHidden(c)) << c;
  // What lies on top at its heading and at a cell is the frozen column's, not the grid's.
  for (const QPoint at : {QPoint(grid.frameWidth() + 2, grid.frameWidth() + 2),
                          QPoint(grid.frameWidth() + 2, grid.height() / 2)}) {
    EXPECT_TRUE(frozen.isAncestorOf(grid.childAt(at))) << at.y();
  }

  // A cell brought into view comes out beside the first column, not under it.
  grid.scrollTo(grid.model()->index(0, 1));
  EXPECT_GE(grid.visualRect(grid.model()->index(0, 1)).left(), grid.columnWidth(0));
  // Reaching the first column scrolls only up or down.
  const int across = grid.horizontalScrollBar()->value();
  grid.scrollTo(grid.model()->index(29, 0));
  EXPECT_EQ(grid.horizontalScrollBar()->value(), across);
}

// The frozen column is made only when the grid first scrolls right; until then the grid's own
// first column shows, and it must look the same, the current cell without a focus frame too.
TEST(QtGridViewTest, FirstColumnLooksTheSameBeforeAndAfterTheFrozenColumnIsMade) {
  QtGridView grid;
  FillWide(grid);
  grid.activateWindow();
  grid.setFocus();
  grid.setCurrentIndex(grid.model()->index(12, 0));
  grid.verticalScrollBar()->setValue(5);
  QCoreApplication::processEvents();
  const QImage before = grid.grab().toImage();

  grid.horizontalScrollBar()->setValue(40);
  QCoreApplication::processEvents();
  const QTableView& frozen = grid.FrozenColumn();
  ASSERT_TRUE(frozen.isVisible());
  EXPECT_EQ(frozen.indexAt(QPoint(2, 2)).row(), 5);  // made on the rows the grid shows
  grid.horizontalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.grab().toImage(), before);
}

TEST(QtNameFiltersTest, TurnsDescriptionAndPatternPairsIntoQtFilters) {
  EXPECT_EQ(QtNameFilters("Text Files (*.csv)|*.csv|All Files (*.*)|*.*"),
            (QStringList{"Text Files (*.csv)", "All Files (*)"}));  // every file, dot or not
  EXPECT_EQ(QtNameFilters("Run logs|*.csv;*.txt"), QStringList{"Run logs (*.csv *.txt)"});
}

}  // namespace
}  // namespace quillon
