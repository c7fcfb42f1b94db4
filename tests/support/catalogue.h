#ifndef ORVANTA_TESTS_CATALOGUE_H
#define ORVANTA_TESTS_CATALOGUE_H

#include <QString>
#include <QTranslator>

/// One of the launcher's embedded catalogues, as a test reads it to know the
/// texts a dialog must show. Suites using it link the launcher's texts.
class Catalogue
{
public:
    /// Loads ":/<code>.qm" (code "deu", "jpn", ...); check loaded().
    explicit Catalogue(const QString &code)
    {
        // The catalogues are embedded in a static library, which registers
        // them only when asked, from outside any namespace (as here).
        static const bool registered = [] {
            Q_INIT_RESOURCE(texts);
            return true;
        }();
        (void)registered;
        loaded_ = translator_.load(QStringLiteral(":/%1.qm").arg(code));
    }

    bool loaded() const { return loaded_; }

    /// The catalogue's translation of an English text of the string table; the
    /// text itself where the catalogue has none (English).
    QString tr(const char *english) const
    {
        const QString t = translator_.translate("global", english);
        return t.isEmpty() ? QString::fromUtf8(english) : t;
    }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

#endif
