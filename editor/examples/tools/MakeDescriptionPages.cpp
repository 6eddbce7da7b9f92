// Draws the five pages of the gas automaton editor's model description
// (the pictures its description window shows) into a folder:
//   make-editor-description FOLDER
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <filesystem>

#include "editor/examples/tools/DescriptionPages.h"
#include "editor/region/EditorRegionCell.h"

namespace {

// Paints five fixed-width pages and saves each as a numbered PNG. Every page has its own scope
// with a new image and painter; its text is laid out first, and the y returned by that step places
// the figure below it. The collision page reads the program's own default rule table, so its
// picture follows the rules in use. The results of all saves are gathered into one flag, which
// decides the exit code.
constexpr int kWidth = 525;
// A colour, unlike the cell code of the same name in namespace editor; main stands outside that
// namespace, so the two do not clash.
const QColor kParticle(30, 144, 255);
using description::kInk;
using description::kWall;
using description::Text;

QImage Page(int height) { return description::Page(kWidth, height); }
void Block(QPainter& p, int x, int y, int size, const int* types) { description::Block(p, x, y, size, types, kParticle); }

}  // namespace

int main(int argc, char** argv) {
    return description::RunPageTool(argc, argv, "make-editor-description", "automaton-model", [](const auto& save) {
        bool ok = true;
        {
            QImage page = Page(770);
            QPainter p(&page);
            int y = Text(p, QString::fromUtf8("Модель газа клеточным автоматом"),
                         QString::fromUtf8("Поле разбито на квадратные ячейки. Каждая ячейка пуста, занята одной "
                                           "молекулой газа или является стенкой. Время идёт шагами; за шаг молекула "
                                           "смещается не более чем на одну ячейку по каждой оси.\n\nНа рисунке: "
                                           "молекулы (синие), пустые ячейки (чёрные) и стенка (серая) по краю."));
            // A fixed pattern instead of random numbers, so the picture is the same on every run.
            // The index (7i + 3j) mod 16 spreads it over the field: cell (1, 2) gives 13, a
            // molecule, and cell (1, 1) gives 10, an empty cell.
            const int types[] = {1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0};
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j) {
                    const bool wall = i == 0 || j == 0 || i == 11 || j == 11;
                    const QRect r(120 + 24 * i, y + 24 * j, 24, 24);
                    p.fillRect(r, wall ? kWall : types[(i * 7 + j * 3) % 16] ? kParticle : Qt::black);
                    p.setPen(QColor(90, 90, 90));
                    p.drawRect(r);
                }
            // The save stands before `&& ok`, so a page that failed earlier does not keep later
            // ones from being written.
            ok = save(page, 1) && ok;
        }
        {
            QImage page = Page(720);
            QPainter p(&page);
            int y = Text(p, QString::fromUtf8("Разбиение на блоки 2×2"),
                         QString::fromUtf8("На каждом шаге поле делится на блоки из четырёх ячеек. Разбиения "
                                           "чередуются: на одном шаге блоки начинаются с ячейки (1, 1), на следующем — "
                                           "со сдвигом на одну ячейку по обеим осям. Так молекулы соседних блоков "
                                           "встречаются на следующем шаге. Слева первое разбиение, справа второе."));
            for (int part = 0; part < 2; ++part) {
                // The panels are 160 pixels wide and start at x = 40 and 280. A shift of 20 pixels
                // is one cell, the offset between the two partitions.
                const int x0 = 40 + part * 240, shift = part * 20;
                p.setPen(QPen(kInk, 1));
                for (int i = 0; i <= 8; ++i) {
                    p.drawLine(x0 + 20 * i, y, x0 + 20 * i, y + 160);
                    p.drawLine(x0, y + 20 * i, x0 + 160, y + 20 * i);
                }
                // Drawn after the thin grid so that the block borders lie on top of it.
                p.setPen(QPen(QColor(200, 40, 40), 3));
                for (int i = 0; i <= 4; ++i) {
                    // The left panel gets lines at 0, 40, 80, 120 and 160. The right one gets 20,
                    // 60, 100, 140 and 160: its last line would fall at 180, outside the panel,
                    // and is held at the edge.
                    const int v = std::min(160, 40 * i + shift);
                    p.drawLine(x0 + v, y, x0 + v, y + 160);
                    p.drawLine(x0, y + v, x0 + 160, y + v);
                }
            }
            ok = save(page, 2) && ok;
        }
        {
            QImage page = Page(826);
            QPainter p(&page);
            int y = Text(p, QString::fromUtf8("Правила столкновений"),
                         QString::fromUtf8("Четыре ячейки блока заменяются по таблице из 14 правил: слева блок до "
                                           "шага, справа после. Одиночная молекула переходит в противоположный по "
                                           "диагонали угол; две молекулы на одной диагонали переходят на другую — это "
                                           "столкновение. Блоки 0000 и 1111 и блоки со стенкой не меняются."));
            const editor::TRuleTable& rules = editor::DefaultRules();
            for (int r = 0; r < editor::kRuleCount; ++r) {
                // Two rules per row: rule 5 lands in the right column, x = 280, in the third row,
                // 120 pixels below y.
                const int x = 40 + (r % 2) * 240, top = y + (r / 2) * 60;
                Block(p, x, top, 22, rules[static_cast<std::size_t>(r)].data());
                // Block leaves its grey outline pen in the painter, so the ink has to be set again
                // for the arrow.
                p.setPen(kInk);
                p.drawText(x + 58, top + 28, QStringLiteral("→"));
                // A rule holds eight codes, four before the step and four after it, so the outputs
                // start at + 4. The left block is 44 pixels wide, which leaves room for the arrow
                // before 84.
                Block(p, x + 84, top, 22, rules[static_cast<std::size_t>(r)].data() + 4);
            }
            ok = save(page, 3) && ok;
        }
        {
            QImage page = Page(781);
            QPainter p(&page);
            // This page is text alone, so the returned y is not needed.
            Text(p, QString::fromUtf8("Сохранение и перенос"),
                 QString::fromUtf8("Правила только переставляют молекулы внутри блока, поэтому их число не меняется "
                                   "ни на одном шаге. При столкновениях сохраняется и импульс, а стенки его "
                                   "отражают.\n\nВ среднем по многим ячейкам такой газ ведёт себя как сплошная среда: "
                                   "облако молекул расширяется и заполняет сосуд, плотный газ толкает разреженный, "
                                   "по газу бегут волны плотности и ударные волны. Пример «Распространение ударной "
                                   "волны» показывает фронт, который бежит от плотной части канала к разреженной и "
                                   "отражается от дальней стенки."));
            ok = save(page, 4) && ok;
        }
        {
            QImage page = Page(564);
            QPainter p(&page);
            int y = Text(p, QString::fromUtf8("Концентрация"),
                         QString::fromUtf8("Чтобы увидеть плотность газа, сечение делится на блоки осреднения заданного "
                                           "размера («Размер осреднения»). Каждая ячейка окрашивается долей молекул в "
                                           "её блоке: от чёрного (пусто) до яркого (все ячейки заняты). Большой блок даёт "
                                           "гладкую картину, малый показывает отдельные молекулы."));
            for (int i = 0; i < 10; ++i) {
                // v runs from 10 to 235 and stays within a colour channel; the colours go from (3,
                // 5, 10) to (78, 117, 235).
                const int v = 25 * i + 10;
                p.fillRect(QRect(40 + 44 * i, y, 44, 40), QColor(v / 3, v / 2, v));
            }
            ok = save(page, 5) && ok;
        }
        // False here makes the tool exit with code 1, even if only one page failed.
        return ok;
    });
}
