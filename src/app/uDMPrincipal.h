#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "database/Conexao.h"

class TClssBDPrincipal;

// Grid styles follow the user's font size: the content styles take it as it is,
// the highlighted one a point more.
struct TEstilosDeGrade {
  int TamanhoDoConteudo = 9;
  int TamanhoDoDestaque = 10;
};

// The program's single access point to the main database ZEV.FDB: where it lies
// (command line), its connection and version, and the configuration store.
class TDMPrincipal {
 public:
  TDMPrincipal();
  ~TDMPrincipal();
  TDMPrincipal(const TDMPrincipal&) = delete;
  TDMPrincipal& operator=(const TDMPrincipal&) = delete;

  TConexao& ConnectionPrincipal() { return m_conexao; }

  // Parameters of the program (without its own name) and the folder it runs in;
  // by default the application's arguments and the process's current folder.
  void DefineLinhaDeComando(const QStringList& parametros, const QString& pastaAtual);
  void LeLinhaDeComando(TClssBDPrincipal& bd);
  // The database text the connection opens: server prefix + base folder + file.
  QString CaminhoDoBancoPrincipal(const TClssBDPrincipal& bd) const;
  void ConectaBancoPrincipal();
  // The start-up upgrade of the main database (AtualizacaoPrincipal.cpp).
  bool AtualizaBancoDeDados();
  // Moves the version row to `codigo` + `data` when that is newer than the
  // stored version, and has the descriptor read it again.
  bool GravaVersao(const QString& codigo, const QDate& data);

  QString LeVersaoDoBanco();
  void LeVersaoBancoPrincipal(TClssBDPrincipal& bd);

  void EliminaBancosDaEmpresa(const QString& codigo);

  bool AbreConfiguracao();
  void LeConfiguracao();
  void GravaConfiguracao(const QString& seccao, const QString& atributo, const QString& conteudo);
  void AplicaTamanhoDaFonte();
  const TEstilosDeGrade& EstilosDeGrade() const { return m_estilos; }

 private:
  struct LinhaDeConfiguracao {
    qint64 id;
    QString nome, seccao, atributo, conteudo;
  };

  TConexao m_conexao;
  QStringList m_parametros;
  QString m_pastaAtual;
  bool m_linhaDefinida = false;
  bool m_configuracaoAberta = false;
  std::vector<LinhaDeConfiguracao> m_configuracao;
  TEstilosDeGrade m_estilos;
};

// The main data module of the running program.
TDMPrincipal& DMPrincipal();
void CriaDMPrincipal();
void DestroiDMPrincipal();
