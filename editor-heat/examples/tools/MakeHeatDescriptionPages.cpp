// Draws the four pages of the heat automaton editor's model description
// (the pictures its description window shows) into a folder:
//   make-heat-editor-description FOLDER
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>

#include "editor/examples/tools/DescriptionPages.h"

namespace {

// Paints four images of one width, each with its own height, and passes them to the callback with
// their page numbers. Text draws the heading and body and returns the y from which the figure
// below is laid out; the third page has no figure and ignores it. The save results gather in one
// flag that goes back to RunPageTool.
constexpr int kWidth = 515;
const QColor kHot(255, 75, 84);
using description::Block;
using description::kInk;
using description::Text;

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

int main(int argc, char** argv) {
    return description::RunPageTool(argc, argv, "make-heat-editor-description", "heat-automaton-model", [](const auto& save) {
        bool ok = true;
        {
            QImage page = description::Page(kWidth, 689);
            QPainter p(&page);
            const int y = Text(p, U("Теплопроводность клеточным автоматом"),
                               U("Поле разбито на квадратные ячейки. Ячейка холодная («Мин. температура», чёрная), "
                                 "горячая («Макс. температура», красная) или является стенкой (серая). Горячие ячейки — "
                                 "кванты тепла: их число не меняется, а сами они блуждают по полю.\n\nНа рисунке: "
                                 "нагретый квадрат в сосуде со стенками."));
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j) {
                    // The outer ring, index 0 or 11, is wall; indices 4 to 7 both ways make a hot
                    // square of 16 cells in the middle of the 10×10 interior.
                    const bool wall = i == 0 || j == 0 || i == 11 || j == 11;
                    const bool hot = i >= 4 && i <= 7 && j >= 4 && j <= 7;
                    // Twelve squares of 24 take 288 of the 515 pixels, so a left edge of 114
                    // centres the figure.
                    const QRect r(114 + 24 * i, y + 24 * j, 24, 24);
                    p.fillRect(r, wall ? description::kWall : hot ? kHot : Qt::black);
                    p.setPen(QColor(90, 90, 90));
                    p.drawRect(r);
                }
            // The save call stands before ok so that a page is still written after an earlier one
            // failed; the other order would skip it.
            ok = save(page, 1) && ok;
        }
        {
            QImage page = description::Page(kWidth, 809);
            QPainter p(&page);
            int y = Text(p, U("Случайный поворот блока"),
                         U("На каждом шаге поле делится на блоки 2×2; разбиения чередуются, второе сдвинуто на одну "
                           "ячейку по обеим осям. Каждый блок поворачивается на четверть оборота: против часовой "
                           "стрелки или по ней, с вероятностью 1/2, независимо от других блоков. Блок, в котором есть "
                           "стенка, не поворачивается.\n\nСлева блок до шага, справа после поворота против часовой "
                           "стрелки и по ней."));
            // The entries are block positions 1 to 4, as in TurnBlock: anticlockwise carries the
            // hot cell from position 1 to 2, clockwise from 1 to 3. These arrays must follow that
            // rule if it changes.
            const int before[] = {1, 0, 0, 0}, anticlockwise[] = {0, 1, 0, 0}, clockwise[] = {0, 0, 1, 0};
            // The 8 is the wall type, and the same array is drawn on both sides of the arrow
            // because such a block does not turn.
            const int walled[] = {1, 0, 0, 8};
            Block(p, 40, y, 30, before, kHot);
            p.setPen(kInk);
            p.drawText(120, y + 36, QStringLiteral("→"));
            Block(p, 160, y, 30, anticlockwise, kHot);
            Block(p, 300, y, 30, clockwise, kHot);
            y += 100;
            Block(p, 40, y, 30, walled, kHot);
            p.setPen(kInk);
            p.drawText(120, y + 36, QStringLiteral("→"));
            Block(p, 160, y, 30, walled, kHot);
            ok = save(page, 2) && ok;
        }
        {
            QImage page = description::Page(kWidth, 774);
            QPainter p(&page);
            // The formula in the text adds T/2 from the single steps and 2·(T − 1)·1/4 from
            // neighbouring pairs, which both go along x with probability 1/4. For T = 10 that is 5
            // + 4.5 = 9.5, or T − 1/2.
            Text(p, U("Скорость растекания"),
                 U("Одна горячая ячейка за шаг смещается ровно на одну ячейку: вдоль x или вдоль y, с вероятностью 1/2. "
                   "Направление смещения вдоль x зависит от того, в левом или правом столбце блока лежит ячейка; после "
                   "смещения вдоль x следующее смещение вдоль x будет в ту же сторону, после смещения вдоль y — в "
                   "обратную. Поэтому соседние шаги связаны, а более далёкие нет, и средний квадрат смещения за T шагов "
                   "равен\n\n    <x²> = <y²> = T − 1/2,    <r²> = 2T − 1.\n\nЭто диффузия с коэффициентом 1/2 ячейки² "
                   "за шаг по каждой оси: нагретое пятно размывается, его радиус растёт как корень из числа шагов."));
            ok = save(page, 3) && ok;
        }
        {
            QImage page = description::Page(kWidth, 976);
            QPainter p(&page);
            const int y = Text(p, U("Температура"),
                               U("Картина «Температура» делит сечение на блоки осреднения («Размер осреднения») и "
                                 "окрашивает каждую ячейку долей горячих ячеек в её блоке: от холодного (все ячейки "
                                 "холодные) до горячего (все горячие).\n\nВ закрытом сосуде тепло в конце концов "
                                 "распределяется равномерно: каждая свободная ячейка горяча с вероятностью, равной "
                                 "доле горячих ячеек. Примеры показывают растекание нагретого квадрата, нагретого "
                                 "круга в большом сосуде и нагретой полосы сквозь поры между зёрнами стенки."));
            for (int i = 0; i < 10; ++i) {
                // The red part runs from 10 to 235 in steps of 25, with green and blue as
                // whole-number fractions of it: the first swatch is (10, 3, 2), the last (235, 78,
                // 58).
                const int v = 25 * i + 10;
                p.fillRect(QRect(30 + 44 * i, y, 44, 40), QColor(v, v / 3, v / 4));
            }
            ok = save(page, 4) && ok;
        }
        return ok;
    });
}
