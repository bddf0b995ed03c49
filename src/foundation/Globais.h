#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include "foundation/BDPrincipal.h"
#include "foundation/ConfiguracaoDoUsuario.h"
#include "foundation/Programa.h"

class Moeda;

// Program-wide values. They live until the program ends; the login, the
// configuration reader and the forms overwrite them through these very names.
extern QString UsuarioAtual;        // user name padded to 10; ten "$" when nobody is logged in
extern QString SenhaAtual;          // password digest of the logged-in user
extern int NivelDoUsuario;          // lower is more rights; 0 before the login
extern QDate DataAtual;             // working date
extern QString MoedaCorrente;       // 5 characters
extern QString TelaInicial;
extern QString MensagemCabecalho;   // report header set by the report forms
extern int PaginaInicial;
extern QColor CorDoPainelDeMenus;
extern QString NomeDaConfiguracao;  // configuration name of the logged-in user
// The minimum wage of the payroll month defined last, by any controller; the
// formulas read it as "_SAL_MINIMO".
extern Moeda SalarioMinimoAtual;

// Long-lived objects, created by the start-up routines below.
TClssPrograma& Programa();
TClssBDPrincipal& BDPrincipal();
TClssConfiguracaoDoUsuario& ConfiguracaoDoUsuario();
// Whether the display settings were created yet (the accessor above creates them).
bool ExisteConfiguracaoDoUsuario();

// Creates the identity and the main-database descriptor, sets the menu colour and
// runs what the upper layers registered to be created with them.
void InicializaPrograma();
// Initial values of the user, date, currency, screen and report globals, and the
// display settings sized for the screen.
void InicializaGlobais();

// Upper layers (the open company, for one) create their long-lived objects here.
void RegistraNaInicializacao(void (*criador)());
