// Writes the pictures the main window's first frame shows as C++ arrays of premultiplied
// ARGB32 pixels: the program's icon, resources/belvane.svg rendered at the sizes the
// window manager and the tray show it at, and the two pictures of Qt's Fusion style that
// the program's style draws itself (a frame's border, the menu bar's extension button).
// The program shows them straight from its read-only data: its start-up decodes no PNG,
// asks no image-format plugin and loads neither the SVG module nor a PNG reader.
// Usage: makeicons <belvane.svg> <output.cpp> <size>...

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <utility>

namespace {

// Qt's own pictures, as the Fusion style names them; they come with the Widgets module.
constexpr auto GroupBoxFramePicture = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr auto ExtensionPicture = ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png";
constexpr auto ExtensionPictureRtl = ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-16.png";

QByteArray pixelArray(const QByteArray &name, const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray out = "alignas(16) const std::uint32_t " + name + "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        out += "\n   ";
        for (int x = 0; x < image.width(); ++x)
            out += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
    }
    return out + "\n};\n";
}

QByteArray pictureEntry(const QImage &image, const QByteArray &array)
{
    return "{" + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height())
           + ", " + array + "}";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fputs("usage: makeicons <belvane.svg> <output.cpp> <size>...\n", stderr);
        return 2;
    }
    // Qt's pictures are resources of the Widgets module; no screen is needed to read them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "makeicons: cannot read %s\n", argv[1]);
        return 1;
    }

    QByteArray arrays;
    QByteArray icons;
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "makeicons: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p);
        }
        const QByteArray name = "icon" + QByteArray::number(size);
        arrays += pixelArray(name, image);
        icons += "    " + pictureEntry(image, name) + ",\n";
    }

    QByteArray styles;
    for (const auto &[name, file] : {std::pair{"groupBoxFrame", GroupBoxFramePicture},
                                     std::pair{"toolBarExtension", ExtensionPicture},
                                     std::pair{"toolBarExtensionRtl", ExtensionPictureRtl}}) {
        const QImage image{QString::fromLatin1(file)};
        if (image.isNull()) {
            std::fprintf(stderr, "makeicons: Qt's picture %s cannot be read\n", file);
            return 1;
        }
        const QByteArray array = QByteArray(name) + "Pixels";
        arrays += pixelArray(array, image);
        styles += "const Picture " + QByteArray(name) + " = " + pictureEntry(image, array) + ";\n";
    }

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "makeicons: cannot write %s\n", argv[2]);
        return 1;
    }
    out.write("// Made by belvane_makeicons (app/tools/makeicons.cpp) at build time; not to be edited.\n"
              "#include \"windows/picturedata.h\"\n\n"
              "namespace belvane::picturedata {\n\nnamespace {\n\n"
              + arrays + "\n} // namespace\n\n"
              "const Picture programIcon[] = {\n" + icons + "};\n"
              "const std::size_t programIconCount = std::size(programIcon);\n\n"
              + styles + "\n} // namespace belvane::picturedata\n");
    if (!out.commit()) {
        std::fprintf(stderr, "makeicons: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
