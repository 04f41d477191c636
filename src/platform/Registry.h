#pragma once

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <optional>

constexpr int32_t HKEY_LOCAL_MACHINE_KEY = static_cast<int32_t>(0x80000002u);

// The registry-reading component: one operation that reads a string value.
class RegistryReader {
public:
    virtual ~RegistryReader() = default;
    // Reads the string value valueName of the key subKey under rootKey into destination.
    // Returns true only when the value was found and is a string; destination is then its text.
    // Any failure (missing key, value, or a value that is not a string) returns false and leaves
    // destination unchanged. Raises RuntimeError only when the component itself cannot work.
    virtual bool ReadStringValue(int32_t& rootKey, QString& subKey, QString& valueName, QString& destination) = 0;
};

// Players run the game under Wine, which keeps HKEY_LOCAL_MACHINE in the text file system.reg of
// its prefix. This reader looks up the key there, and also in its 32-bit view under Wow6432Node,
// which a 64-bit prefix uses for a 32-bit game. Key names are matched letter case ignored.
class WineRegistryReader : public RegistryReader {
public:
    // winePrefix: the prefix directory ($WINEPREFIX, else ~/.wine).
    explicit WineRegistryReader(QString winePrefix) : prefix_(std::move(winePrefix)) {}
    bool ReadStringValue(int32_t& rootKey, QString& subKey, QString& valueName, QString& destination) override;

    // The search itself, over the text of a system.reg read line by line from hive: the text of the
    // string value valueName of subKey (or of its 32-bit view), nullopt when there is none.
    static std::optional<QString> FindStringValue(QIODevice& hive, const QString& subKey,
                                                  const QString& valueName);

private:
    QString prefix_;
};
