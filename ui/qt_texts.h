#pragma once
// Qt's own texts in Russian (the context menus, the error box's button, the
// names of actions a screen reader is told), read from Qt's translation the
// first time Qt asks for one of them. The first screen shows none of Qt's
// texts: until a menu, a box or a screen reader asks, the translation file
// is not touched.

#include <mutex>

#include <QTranslator>

namespace kelmora::qt {

class QtTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText,
        const char* disambiguation = nullptr, int n = -1) const override;
    // Not empty before it is read: Qt skips an empty translator.
    bool isEmpty() const override;

private:
    // Qt asks from any thread, several at a time.
    mutable std::once_flag read_;
    mutable QTranslator russian_;
};

}  // namespace kelmora::qt
