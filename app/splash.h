// The splash window: a frameless picture that closes on a click, a key or its 20-second timer; it
// also serves as the about box.
#pragma once

#include <QWidget>

namespace varn2a {

class Splash : public QWidget {
public:
    explicit Splash(QWidget *parent = nullptr);
    ~Splash() override;
};

} // namespace varn2a
