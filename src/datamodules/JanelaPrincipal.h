#pragma once

#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;

// What the screens ask of the main window, which lives in the shell above them:
// they reach it only through this, never by including the window itself.
class IJanelaPrincipal {
 public:
  virtual ~IJanelaPrincipal() = default;
  // Closes the main window, which ends the program.
  virtual void Fecha() = 0;
  // Closes every other open screen except the home screen.
  virtual void FechaTodosForms() = 0;
  // While the company choice is open: no menu, no quick access, no font buttons.
  virtual void EscondeMenusDaEmpresa() = 0;
  // The window's title: the program's name, or the open company's.
  virtual void DefineTitulo(const QString& /*titulo*/) {}
  // After the company choice: its name in the status strip and the menus back.
  virtual void MostraEmpresa(const QString& /*nomeEmNomeProprio*/) {}
  // The quick-access menu the home screen's right click opens.
  virtual QMenu* MenuRapido() const { return nullptr; }
  // The menu bar detached and attached again, where it stands shown.
  virtual void RefazBarraDeMenus() {}
  // The status strip laid out again for the window's width.
  virtual void AtualizaBarraDeStatus() {}
};

// The main window sets itself here for its lifetime.
void DefineJanelaPrincipal(IJanelaPrincipal* janela);
IJanelaPrincipal* JanelaPrincipal();

// The login the main window runs on its first show, answering whether a user
// logged in. With none plugged in the program goes on with the blank user at
// level 0, the state the globals start in.
void DefineLogin(std::function<bool()> login);
bool ExecutaLogin();
bool TemLogin();

// The update check run on the first start of a day; nothing when none is plugged in.
void DefineVerificacaoDeAtualizacao(std::function<void()> verificacao);
void ExecutaVerificacaoDeAtualizacao();

// Records `hoje` as the last run on this machine and tells whether the last run
// was on another day.
bool PrimeiraExecucaoDoDia(QDate hoje);

// Where and how large the main window opens on a screen of `tela` pixels.
QRect GeometriaDaJanelaPrincipal(QSize tela);
// The user's font size before the login: 9, or 10 on screens taller than 768.
int TamanhoDaFonteInicial(QSize tela);

// The status line's date: "segunda-feira, 15 de  abril 2024".
QString TextoDaDataDaBarra(QDate data);

// The font buttons: one point up (to 12 at most) or down (to 8 at least), the
// grids follow, and the user may keep the size in the configuration.
void MudaTamanhoDaFonte(int passo);

// The main window's close: clears the current user unless privileged. True when
// the user was cleared, so the open screens are to be closed one by one.
bool LimpaUsuarioAoFechar();

// Points the process at the base folder, where the program's files are opened
// by their bare names. Throws when the folder cannot be entered.
void AtualizaListaDeDiretorios();

// The templates of Relatorios/ in the base folder matching `mascara`
// ("Folha Analitica*.REL"), by name, without ".rel" or ".REL".
QStringList ListaModelosDeRelatorio(const QString& mascara, const QString& pasta);

// The home screen's wallpaper: its name in ZEV.INI, "(Nenhuma Imagem)" for the built-in one.
inline const QString kArquivoDaTelaPrincipal = QStringLiteral("ZEV.INI");
inline const QString kChavePapelDeParede = QStringLiteral("ZEV/mNomeArquivoPapelParede");
inline const QString kSemPapelDeParede = QStringLiteral("(Nenhuma Imagem)");
void RestauraPapelDeParedeOriginal();

// Ten "$": nobody logged in.
inline const QString kNinguemLogado = QString(10, QLatin1Char('$'));
