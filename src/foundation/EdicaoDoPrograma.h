#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What sets the two programs of this code base apart, as plain values: the
// main program (everything) and the sending program (edits and sends the
// eSocial rows the main program created, over databases it never builds or
// upgrades). Each main() sets its edition first, before anything reads it;
// the tools and the tests set it the same way. Code asks the field it needs,
// never which program runs.
enum class TPoliticaDosBancos {
  CriaEAtualiza,  // creates what is missing and runs the upgrade steps
  SoConfere,      // reads the version rows only; creates and changes no file
};

enum class TMenusDoPrograma { Principal, EnvioESocial };

enum class TOrigemDaInscricao {
  Gravada,    // TPINSCEMPREGADOR/NRINSCEMPREGADOR as stored (and mended) in CADEMP
  Calculada,  // worked out from the profile and the documents, never written
};

// The eSocial dispatcher's code of "Envia pro eSocial" in the sending
// program's event windows: the sending form opens on the event the text names
// (see datamodules/PedidoDeEnvio.h).
inline constexpr int kCodigoEnviaDoFormulario = 5;

// How the eSocial form sends a lot and reads its answer.
struct TPoliticaDeEnvio {
  // "Enviar" works once per opening of the form.
  bool UmEnvioPorAbertura = false;
  // Milliseconds the interface waits between an accepted lot and its
  // consultation (the government needs the time to process it).
  int EsperaAntesDaConsulta = 0;
  // Only a lot accepted without occurrences is consulted; the others wait
  // for "Consultar".
  bool ConsultaSoSemOcorrencias = false;
  // A refused send and a consultation that did not come back processed are
  // told in a message, and a refused send leaves no protocol to consult.
  bool AvisaOcorrencias = false;
};

// What the eSocial form shows and fixes in this program.
struct TFormularioDoESocial {
  // The form's caption.
  QString Titulo = QStringLiteral("eSocial");
  // Before "<" or ">" on the button that shows or hides the options panel.
  QString LegendaDoPainel;
  // Controls (by object name: buttons, groups, fields, pages) no command of
  // this program shows.
  QStringList ComandosOcultos;
  // Hidden until an opening mode shows them.
  QStringList ComandosDosModos;
  // The settings every station of an office sends with: the eSocial
  // settings file gives only what it may (see LerConfiguracao).
  bool ConfiguracaoFixa = false;
  // After a certificate is chosen, "Salva a configuração?".
  bool PerguntaAposEscolherCertificado = false;
  // An event file loaded ("Carregar XML") is told on the page "Dados", the
  // one the answers of the send come to, which is put in front.
  bool CargaNaPaginaDeDados = false;
  TPoliticaDeEnvio Envio;
};

struct TEdicaoDoPrograma {
  // The program's name: its settings folder ("Brisca/<Nome>") and its usage line.
  QString Nome;
  // The identity (TClssPrograma) and the build date its main window sets.
  QString Titulo;
  QString NomeCurto;
  QString Versao;
  QString Release;
  QDate DataDaIdentidade;
  QDate DataDaVersaoNaJanela;

  TPoliticaDosBancos Bancos = TPoliticaDosBancos::CriaEAtualiza;
  TMenusDoPrograma Menus = TMenusDoPrograma::Principal;
  TOrigemDaInscricao Inscricao = TOrigemDaInscricao::Gravada;
  // The accounting data module is created with the others.
  bool ModuloContabil = true;
  // The update manifest is checked on the first start of a day.
  bool VerificaAtualizacao = true;
  // The company choice hides the font buttons while it is open.
  bool EscondeFonteNaEscolha = true;
  // After the company choice the employer's and the establishment's
  // inscription types are checked.
  bool ConfereDadosComplementares = true;
  // The home screen keeps a summary of the working month.
  bool ResumoDoMovimento = true;
  // The eSocial dispatcher's codes: empty, every code goes to the form that
  // creates event rows; otherwise only these open a screen (the sending
  // program's forms) and any other code does nothing.
  QList<int> CodigosDoESocial;
  // "Configura Lancamentos" opens the entries' settings; otherwise it does nothing.
  bool ConfiguracaoDeLancamentos = true;
  // The eSocial message log holds the open company's rows; otherwise every
  // row of the file (the sending program shows what any program wrote).
  bool MensagensSoDaEmpresa = true;
  // The pay and payment headers come in period and CPF order, as the sending
  // program's windows list them; otherwise in key order.
  bool CabecalhosPorPeriodo = false;
  // The report scripts' own functions: the first ones of the list, as many as
  // this says; 0 is every one.
  int FuncoesDoScript = 0;
  // How the template editor describes the script's Valor.
  QString DescricaoDeValorNoScript;
  // Texts that differ.
  QString FalhaAoAbrirArquivosDaEscolha;
  QString ExplicacaoDaEscolha;
  // A deletion of an eSocial row the user answered "N" to.
  QString RegistroNaoEliminadoNoESocial;
  TFormularioDoESocial FormularioDoESocial;
};

// The main program zev800a.
const TEdicaoDoPrograma& EdicaoPrincipal();
// The sending program zev800aeSocial.
const TEdicaoDoPrograma& EdicaoEnvioESocial();

// The edition of this process; the main program's until one is set.
void DefineEdicao(const TEdicaoDoPrograma& edicao);
const TEdicaoDoPrograma& Edicao();

// "principal" or "envio", as the tools take it; nullptr for any other text.
const TEdicaoDoPrograma* EdicaoPeloNome(const QString& nome);

// The database policy, asked where it decides.
inline bool SoConfereOsBancos() { return Edicao().Bancos == TPoliticaDosBancos::SoConfere; }
