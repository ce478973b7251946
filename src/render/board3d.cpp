/*
 * Turns an evaluated run into a textured box and paints it at a given angle and zoom. The costly
 * part comes first and once: the top is drawn by the flat board drawing, and the four sides are
 * made from its edge pixels. Painting then only lays those images on the screen, so a new angle
 * needs no new images. The projection is parallel, without perspective, so a rectangle lands as a
 * parallelogram and an affine map places it exactly. The point lookup uses the same projection as
 * the painting, and the two must stay in step.
 */
#include "render/board3d.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "model/boardsize.h"
#include "render/boardcanvas.h"

namespace {

// A point in inches or a direction. Before turning, the origin is the middle of the board, x runs
// along its length, z points up, and +y is the side of the top picture's first row.
struct Vec
{
    double x = 0;
    double y = 0;
    double z = 0;
};

double dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Turned about the vertical (z), then tilted about the screen's across (x):
// the viewer looks along +y, so a face shows when its turned normal has y < 0.
class Turn
{
public:
    explicit Turn(ViewAngles angles)
    {
        const double yaw = angles.yaw * std::numbers::pi / 180;
        // The clamp keeps the underside from ever facing the viewer, which is why the painting has
        // no bottom face. Yaw needs no limit, as it simply goes round.
        const double pitch = std::clamp(angles.pitch, leastPitch, mostPitch) * std::numbers::pi / 180;
        m_cosYaw = std::cos(yaw);
        m_sinYaw = std::sin(yaw);
        m_cosPitch = std::cos(pitch);
        m_sinPitch = std::sin(pitch);
    }

    Vec operator()(const Vec& p) const
    {
        const double x = p.x * m_cosYaw - p.y * m_sinYaw;
        const double y = p.x * m_sinYaw + p.y * m_cosYaw;
        // The y of the result is depth away from the viewer and z is height on the screen. At a
        // pitch of 90 the board's y becomes the height: the view straight down.
        return {x, y * m_cosPitch - p.z * m_sinPitch, y * m_sinPitch + p.z * m_cosPitch};
    }

private:
    double m_cosYaw = 1;
    double m_sinYaw = 0;
    double m_cosPitch = 1;
    double m_sinPitch = 0;
};

// One side of the board: the top's edge pixels carried down through the
// thickness, wavering a little as long grain does.
QImage sideOf(const QImage& top, bool alongRows, bool last, int depth)
{
    const int count = alongRows ? top.width() : top.height();
    QImage side(count, depth, QImage::Format_RGB32);
    if (side.isNull())
        return side;
    // The edge is read once into a row of its own, since the loop below takes from it again for
    // each step of depth.
    std::vector<QRgb> edge(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int x = alongRows ? i : (last ? top.width() - 1 : 0);
        const int y = alongRows ? (last ? top.height() - 1 : 0) : i;
        edge[std::size_t(i)] = top.pixel(x, y);
    }
    for (int z = 0; z < depth; ++z) {
        auto* line = reinterpret_cast<QRgb*>(side.scanLine(z));
        for (int i = 0; i < count; ++i) {
            // The two waves add up to at most 1.8, so a pixel is fetched from no more than 2
            // places aside, and the clamp holds it inside the edge at the ends. The waver depends
            // on position alone, so the same board gets the same grain each time.
            const double waver = 1.2 * std::sin(z * 0.11 + i * 0.043) + 0.6 * std::sin(z * 0.037 + i * 0.17);
            const int from = std::clamp(i + int(std::lround(waver)), 0, count - 1);
            line[i] = edge[std::size_t(from)];
        }
    }
    return side;
}

// The board's place on the screen: centred, turned, at the zoom.
class Projection
{
public:
    Projection(QSize size, const Board3dFaces& faces, ViewAngles angles, double zoom)
        : m_turn(angles), m_centre(size.width() / 2.0, size.height() / 2.0)
    {
        const double diagonal =
            std::sqrt(faces.length * faces.length + faces.width * faces.width + faces.thickness * faces.thickness);
        // No corner is further from the centre than half the diagonal, so at zoom 1 the board fits
        // at any turn, with a tenth of the smaller side to spare. A board of 20 x 12 x 1.5 in has
        // a diagonal of 23.4 in; in 1200 x 900 pixels that gives 810 / 23.4, about 34.7 pixels per
        // inch. The faces must not be empty, or the diagonal is 0.
        m_pixelsPerInch = std::max(zoom, 0.01) * 0.9 * std::min(size.width(), size.height()) / diagonal;
    }

    double pixelsPerInch() const { return m_pixelsPerInch; }
    const Turn& turn() const { return m_turn; }

    QPointF operator()(const Vec& p) const
    {
        const Vec q = m_turn(p);
        // Depth is dropped, and height is subtracted because screen y grows downward.
        return {m_centre.x() + m_pixelsPerInch * q.x, m_centre.y() - m_pixelsPerInch * q.z};
    }

private:
    Turn m_turn;
    QPointF m_centre;
    double m_pixelsPerInch = 1;
};

// The affine map that takes an image's rectangle onto the parallelogram of
// its top-left, top-right and bottom-left corners.
QTransform imageOnto(QSize image, QPointF topLeft, QPointF topRight, QPointF bottomLeft)
{
    // The steps are per image pixel, so the image's full width ends exactly at the top-right
    // corner; the fourth corner follows from the other three.
    const QPointF across = (topRight - topLeft) / std::max(1, image.width());
    const QPointF down = (bottomLeft - topLeft) / std::max(1, image.height());
    return QTransform(across.x(), across.y(), down.x(), down.y(), topLeft.x(), topLeft.y());
}

} // namespace

namespace {

struct Solid
{
    double length = 0;
    double width = 0;
    double thickness = 0;
};

// The finished board's size in inches: the final board of a second
// glue-up, otherwise the end-grain board.
std::optional<Solid> solidOf(const Evaluation& run)
{
    if (run.layers.empty())
        return std::nullopt;
    const bool second = run.second.has_value();
    // The end-grain board is as thick as its strips were ripped.
    const Solid solid {second ? run.second->length : run.endGrain.length(),
                       second ? run.second->width : run.endGrain.slidWidth,
                       second ? run.second->thickness : run.measurements.ripThickness};
    // Written as "not above 0" so that NaN is turned down too; the sum catches an infinite side.
    if (!(solid.length > 0) || !(solid.width > 0) || !(solid.thickness > 0)
        || !std::isfinite(solid.length + solid.width + solid.thickness))
        return std::nullopt;
    return solid;
}

} // namespace

// Asks the same solidOf() as board3dFaces(), so the two agree except when an image cannot be made.
bool hasBoard3d(const Evaluation& evaluation)
{
    const Evaluation& run = drawnInInches(evaluation);
    return solidOf(run).has_value();
}

Board3dFaces board3dFaces(const Evaluation& evaluation, BoardLook look)
{
    const Evaluation& run = drawnInInches(evaluation);
    Board3dFaces faces;
    const std::optional<Solid> solid = solidOf(run);
    if (!solid)
        return faces;
    const bool second = run.second.has_value();
    const double length = solid->length;
    const double width = solid->width;
    const double thickness = solid->thickness;
    // The board drawn at a scale of its own, so that its picture has the
    // same fineness whatever the window's scale.
    Evaluation drawn = run;
    // The longer side comes to 1024 pixels: a 20 x 12 in board gets 51.2 pixels per inch, and so a
    // top of about 1024 x 614.
    drawn.scale = board3dTextureSide * twipsPerPixel / std::max(length, width);
    drawn.border = false;
    const QSize pixels(std::max(1, BoardCanvas::toPixel(length * drawn.scale)),
                       std::max(1, BoardCanvas::toPixel(width * drawn.scale)));
    const QSizeF room((pixels.width() + 4) * twipsPerPixel + 2 * canvasFrameTwips,
                      (pixels.height() + 4) * twipsPerPixel + 2 * canvasFrameTwips);
    // Both sizes are set, so the room is there whichever of the two views is drawn below.
    drawn.endGrainSize = room;
    drawn.finalSize = room;
    faces.top =
        drawBoardRegion(drawn, second ? BoardView::Final : BoardView::EndGrain, QRect(QPoint(0, 0), pixels), 1, look);
    if (faces.top.isNull())
        return {};
    // The same scale as the top, so 1.5 in at 51.2 pixels per inch gives 77 rows. At least 2 rows
    // keep a very thin board's sides drawable.
    const int depth = std::max(2, int(std::lround(thickness * drawn.scale / twipsPerPixel)));
    faces.front = sideOf(faces.top, true, true, depth);
    faces.back = sideOf(faces.top, true, false, depth);
    faces.left = sideOf(faces.top, false, false, depth);
    faces.right = sideOf(faces.top, false, true, depth);
    // All or nothing: isEmpty() looks at the top alone, so a board lacking one side would
    // otherwise pass for a whole one.
    if (faces.front.isNull() || faces.back.isNull() || faces.left.isNull() || faces.right.isNull())
        return {};
    faces.length = length;
    faces.width = width;
    faces.thickness = thickness;
    return faces;
}

void drawBoard3d(QPainter& painter, QSize size, const Board3dFaces& faces, ViewAngles angles, double zoom)
{
    painter.save();
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(252, 252, 250));
    background.setColorAt(1, QColor(214, 214, 210));
    // Painted before the check for an empty board, which still gets its background.
    painter.fillRect(QRect(QPoint(0, 0), size), background);
    if (faces.isEmpty() || size.isEmpty()) {
        painter.restore();
        return;
    }
    const double halfL = faces.length / 2;
    const double halfW = faces.width / 2;
    const double halfT = faces.thickness / 2;
    const double diagonal =
        std::sqrt(faces.length * faces.length + faces.width * faces.width + faces.thickness * faces.thickness);
    // The same scale as in Projection; board3dTopPoint() finds the right spot only while both
    // formulas match.
    const double pixelsPerInch = std::max(zoom, 0.01) * 0.9 * std::min(size.width(), size.height()) / diagonal;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const Turn turn(angles);
    auto onScreen = [&](const Vec& p) {
        const Vec q = turn(p);
        return QPointF(centre.x() + pixelsPerInch * q.x, centre.y() - pixelsPerInch * q.z);
    };

    // The shadow on the ground beneath the board, a little to the right.
    const std::array<Vec, 4> base {Vec {-halfL, halfW, -halfT}, Vec {halfL, halfW, -halfT}, Vec {halfL, -halfW, -halfT},
                                   Vec {-halfL, -halfW, -halfT}};
    // The underside's corners are projected first and then moved in screen pixels, so the shadow
    // falls to the right and down whatever the turn. It is painted before the faces, which cover
    // most of what lies under the board.
    QPolygonF shadow;
    for (const Vec& corner : base)
        shadow << onScreen(corner) + QPointF(0.04 * pixelsPerInch * faces.thickness + 6, 8);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawPolygon(shadow);

    // The corners follow the image's pixel order, not the view from outside. The back and right
    // images therefore lie mirrored to someone facing them, which makes each strip's colour meet
    // its own pixels at the top's edge.
    struct Face
    {
        const QImage* image;
        Vec topLeft;
        Vec topRight;
        Vec bottomLeft;
        Vec normal;
    };
    const std::array<Face, 5> all {{
        {&faces.top, {-halfL, halfW, halfT}, {halfL, halfW, halfT}, {-halfL, -halfW, halfT}, {0, 0, 1}},
        {&faces.front, {-halfL, -halfW, halfT}, {halfL, -halfW, halfT}, {-halfL, -halfW, -halfT}, {0, -1, 0}},
        {&faces.back, {-halfL, halfW, halfT}, {halfL, halfW, halfT}, {-halfL, halfW, -halfT}, {0, 1, 0}},
        {&faces.left, {-halfL, halfW, halfT}, {-halfL, -halfW, halfT}, {-halfL, halfW, -halfT}, {-1, 0, 0}},
        {&faces.right, {halfL, halfW, halfT}, {halfL, -halfW, halfT}, {halfL, halfW, -halfT}, {1, 0, 0}},
    }};
    // The light comes from the upper left, somewhat toward the viewer; the
    // shade is a warm dark, as wood darkens in shadow, not grey.
    const Vec light {-0.35, -0.45, 0.82};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Face& face : all) {
        const Vec normal = turn(face.normal);
        // Faces turned away are skipped, and those left of a box never overlap, so they need no
        // sorting by depth. The small margin also drops faces seen exactly edge-on, where rounding
        // may leave a tiny negative value, such as the sides at a pitch of 90.
        if (normal.y >= -1e-9)
            continue; // turned away
        const QPointF a = onScreen(face.topLeft);
        const QPointF b = onScreen(face.topRight);
        const QPointF c = onScreen(face.bottomLeft);
        const QTransform map = imageOnto(face.image->size(), a, b, c);
        // The map is combined with the painter's present transform, so each face must restore it
        // or the next would be placed within this one's.
        painter.save();
        painter.setTransform(map, true);
        painter.drawImage(QPointF(0, 0), *face.image);
        // The normal is already turned, so the light stays with the viewer and the shading changes
        // as the board turns. At the default angles the top reaches 1 and gets no shade, while the
        // front comes to about 0.50 and is covered with an alpha of 110.
        const double brightness = std::clamp(0.45 + 0.6 * dot(normal, light), 0.0, 1.0);
        if (brightness < 1)
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(face.image->size())),
                             QColor(34, 20, 8, int(std::lround((1 - brightness) * 220))));
        painter.restore();
    }
    painter.restore();
}

QPointF board3dTopPoint(QSize size, const Board3dFaces& faces, ViewAngles angles, double zoom, QPointF topPixel)
{
    if (faces.isEmpty())
        return {};
    // Pixels become fractions of the picture, and v is flipped because row 0 lies at +y: pixel (0,
    // 0) is the top's far left corner, the middle pixel its centre. Points outside the picture are
    // carried on in the same plane, not clamped.
    const double u = topPixel.x() / faces.top.width();
    const double v = topPixel.y() / faces.top.height();
    const Projection onScreen(size, faces, angles, zoom);
    return onScreen(Vec {(u - 0.5) * faces.length, (0.5 - v) * faces.width, faces.thickness / 2});
}

void drawBoard3d(QPainter& painter, QSize size, const Evaluation& evaluation, ViewAngles angles, double zoom,
                 BoardLook look)
{
    const Evaluation& run = drawnInInches(evaluation);
    // Makes the faces anew on each call; a view that is being turned should keep its faces and
    // call the other overload.
    drawBoard3d(painter, size, board3dFaces(run, look), angles, zoom);
}

QImage board3dPicture(const Board3dFaces& faces, QSize size, ViewAngles angles, double zoom)
{
    QImage image(size, QImage::Format_RGB32);
    // A painter cannot work on a null image. The new image's pixels are not yet set, and the
    // background fill covers them all.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    drawBoard3d(painter, size, faces, angles, zoom);
    return image;
}
