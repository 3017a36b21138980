// Build step: writes the window icon's pictures as ARGB pixels into a header,
// so that the program has nothing to decode for its icon at start.
//
//   vantrel_icon_pixels OUT.h PICTURE.png...
#include <cstdio>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

// Exits with 2 on wrong usage and 1 when a picture or the header fails. OUT.h is opened only after
// every picture has been read, so an unreadable one leaves an existing header untouched.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.h PICTURE.png...\n", argv[0]);
    return 2;
  }
  QString text = QStringLiteral(
      "// Made by the build from the window icon's pictures; not to be edited.\n"
      "#pragma once\n\n#include <cstdint>\n\nnamespace icon_pixels {\n\n"
      "struct Picture {\n  int width, height;\n  const std::uint32_t* argb;\n};\n\n");
  // Rows wait here because kPictures must come after the arrays it points to.
  QString table;
  for (int i = 2; i < argc; ++i) {
    QImageReader reader(QString::fromLocal8Bit(argv[i]), "png");
    QImage picture;
    if (!reader.read(&picture)) {
      std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[i], qPrintable(reader.errorString()));
      return 1;
    }
    // One 32-bit 0xAARRGGBB value per pixel, as the quint32 cast below needs.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    text += QStringLiteral("inline constexpr std::uint32_t kPicture%1[] = {").arg(i - 2);
    for (int y = 0; y < picture.height(); ++y) {
      const auto* line = reinterpret_cast<const quint32*>(picture.constScanLine(y));
      // Breaks the line before every eighth pixel, counted across rows: at width 10, x = 6 in row
      // 1 is index 16.
      for (int x = 0; x < picture.width(); ++x)
        text += QStringLiteral("%1 0x%2,")
                    .arg((y * picture.width() + x) % 8 ? "" : "\n ")
                    .arg(line[x], 8, 16, QLatin1Char('0'));
    }
    text += QStringLiteral("\n};\n\n");
    table +=
        QStringLiteral("    {%1, %2, kPicture%3},\n").arg(picture.width()).arg(picture.height()).arg(i - 2);
  }
  text += QStringLiteral("inline constexpr Picture kPictures[] = {\n") + table +
          QStringLiteral("};\n\n}  // namespace icon_pixels\n");
  QFile out(QString::fromLocal8Bit(argv[1]));
  // write() may only fill QFile's buffer, so flush() is checked too, or a full disk could pass
  // unnoticed.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 || !out.flush()) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
