// The reference of the start: a Qt Widgets program with nothing but a window,
// shown maximised as the login is, saying "pronto" once its loop runs and
// ending there. bench_inicio starts it beside the program.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  QWidget janela;
  if (QScreen* tela = janela.screen()) janela.setGeometry(tela->availableGeometry());
  janela.showMaximized();
  QTimer::singleShot(0, &aplicacao, [] {
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  return QApplication::exec();
}
