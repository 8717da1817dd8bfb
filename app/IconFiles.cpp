#include "app/IconFiles.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>


namespace {
// Picks and scales a picture as Qt's own icon of pictures does: the
// smallest at least as large as asked for, else the largest, scaled down
// to fit; for a mode other than Normal, the style's look of that mode.
class FileIconEngine : public QIconEngine {
public:
    FileIconEngine(QList<int> sides, std::function<QString(int)> path)
        : sides_(std::move(sides)), path_(std::move(path))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = bestSide(size);
        if (side == 0)
            return {};
        // Read as PNG, without guessing: a guess probes every image plugin first.
        QImageReader reader(path_(side), "png");
        reader.setAutoDetectImageFormat(false);
        QPixmap pixmap = QPixmap::fromImage(reader.read());
        const QSize actual = fitted(pixmap.size(), size);
        if (!pixmap.isNull() && pixmap.size() != actual)
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!pixmap.isNull() && mode != QIcon::Normal && qApp) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
                !generated.isNull())
                pixmap = generated;
        }
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = bestSide(size);
        return side == 0 ? QSize() : fitted(QSize(side, side), size);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int side : sides_)
                sizes << QSize(side, side);
        return sizes;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    bool isNull() override { return sides_.isEmpty(); }
    QIconEngine* clone() const override { return new FileIconEngine(*this); }

private:
    int bestSide(const QSize& size) const
    {
        const qint64 wanted = qint64(size.width()) * size.height();
        int best = 0;
        for (int side : sides_) {
            const qint64 area = qint64(side) * side, bestArea = qint64(best) * best;
            const bool large = area >= wanted, bestLarge = bestArea >= wanted;
            if (best == 0 || (large && (!bestLarge || area < bestArea)) || (!large && !bestLarge && area > bestArea))
                best = side;
        }
        return best;
    }
    // The picture's size, scaled down to fit the size asked for.
    static QSize fitted(QSize picture, const QSize& size)
    {
        if (!picture.isNull() && (picture.width() > size.width() || picture.height() > size.height()))
            picture.scale(size, Qt::KeepAspectRatio);
        return picture;
    }

    QList<int> sides_;
    std::function<QString(int)> path_;
};
}

QIcon iconFromFiles(QList<int> sides, std::function<QString(int side)> path)
{
    return QIcon(new FileIconEngine(std::move(sides), std::move(path)));
}
