#pragma once
// Hands a local file or an address (web page, "mailto:" link) to the desktop's
// default handler. The result is not reported.

#include <QString>

#include <vector>

namespace ui {

class Oeffner {
public:
    virtual ~Oeffner() = default;
    virtual void dateiOeffnen(const QString& pfad) = 0;    // a local path
    virtual void adresseOeffnen(const QString& url) = 0;   // "https://...", "mailto:..."
};

// Through QDesktopServices::openUrl; never through a shell.
class QtOeffner : public Oeffner {
public:
    void dateiOeffnen(const QString& pfad) override;
    void adresseOeffnen(const QString& url) override;
};

// Records what would have been opened.
class TestOeffner : public Oeffner {
public:
    struct Aufruf {
        bool datei;  // true: dateiOeffnen, false: adresseOeffnen
        QString ziel;
    };
    std::vector<Aufruf> aufrufe;

    void dateiOeffnen(const QString& pfad) override { aufrufe.push_back({true, pfad}); }
    void adresseOeffnen(const QString& url) override { aufrufe.push_back({false, url}); }
};

}  // namespace ui
