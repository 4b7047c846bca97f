#include "ui/qt_texts.h"

#include <QLibraryInfo>

namespace kelmora::qt {

QString QtTexts::translate(
    const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    std::call_once(read_, [this] {
        // Without the file Qt's texts stay in English, as Qt would have them.
        static_cast<void>(russian_.load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    });
    return russian_.translate(context, sourceText, disambiguation, n);
}

bool QtTexts::isEmpty() const { return false; }

}  // namespace kelmora::qt
