#pragma once
// Opening generated documents with a real reader: LibreOffice converts them,
// pdftotext reads the text of a PDF back.
//
// Every test that starts LibreOffice uses one of these fixtures, so its suite
// name begins with "LibreOffice": CMakeLists.txt runs exactly those tests
// under one CTest resource lock, one conversion at a time, because two
// LibreOffice processes starting side by side on a fresh machine can crash
// each other (they carry the label "libreoffice": ctest -L libreoffice). Each
// test converts with a LibreOffice profile folder of its own inside its
// temporary folder, and a conversion that hangs is ended after a timeout.
//
// Without soffice (or, for PDF, pdftotext and Arial or Liberation Sans) a
// test is skipped, but not in CI, where the set-up installs them: there it
// fails.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class LibreOffice : public testing::Test {
protected:
    void SetUp() override;

    // Converts the files with one LibreOffice run into the test's folder, with
    // a filter such as "pdf" or "txt:Text (encoded):UTF8", and returns the
    // paths of the results in the same order. When the run fails, the test
    // fails with LibreOffice's own output and the result is empty.
    QStringList umwandeln(const QStringList& dateien, const QString& filter);
    QString umwandeln(const QString& datei, const QString& filter);

    QString ordner() const { return m_ordner.path(); }

private:
    QTemporaryDir m_ordner;
    QString m_soffice;
};

// For the tests that read a converted PDF back.
class LibreOfficePdf : public LibreOffice {
protected:
    void SetUp() override;

    // The text of a PDF in the order it was drawn (pdftotext -raw), UTF-8;
    // empty, with a test failure holding pdftotext's output, on failure.
    QString pdfText(const QString& pdf);

private:
    QString m_pdftotext;
};
