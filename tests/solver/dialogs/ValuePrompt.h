#pragma once
// Answers the next showing of the value prompt with a text and "Ok"; a
// prompt that stays open (the text refused) is checked to keep the text in
// its focused edit and then closed with "Отмена".
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "solver/dialogs/SmallDialogs.h"

namespace testsupport {

inline void AnswerValuePrompt(solver::TEditValueForm& prompt, const std::string& text, bool& stayed) {
    stayed = false;
    QTimer::singleShot(0, [&prompt, text, &stayed] {
        prompt.Edit1->setText(QString::fromStdString(text));
        prompt.Button1->click();
        stayed = prompt.isVisible();
        if (!stayed) return;
        EXPECT_EQ(prompt.focusWidget(), prompt.Edit1);
        EXPECT_EQ(prompt.Edit1->text().toStdString(), text);
        prompt.Button2->click();
    });
}

}  // namespace testsupport
