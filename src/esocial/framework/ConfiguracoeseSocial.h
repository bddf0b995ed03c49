#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "esocial/dfe/Configuracoes.h"
#include "esocial/framework/TiposEventoeSocial.h"

// The kind of employer; positions are stored in settings files. The first two
// cut inscriptions to their 8-digit root in identifiers and ideEmpregador.
enum class TEmpregador {
  tePessoaJuridica,
  teOrgaoPublico,
  tePessoaFisica,
  teOrgaoPublicoExecutivoFederal,
  teOrgaoPublicoLegislativoFederal,
  teOrgaoPublicoJudiciarioFederal,
  teOrgaoPublicoAutonomoFederal
};
QStringList NomesDeTEmpregador();
QStringList NomesDeTVersaoeSocial();

class TGeralConfeSocial : public dfe::TGeralConf {
 public:
  using dfe::TGeralConf::TGeralConf;
  void Percorre(dfe::TVisitanteConf& visitante) override;

  TVersaoeSocial VersaoDF = TVersaoeSocial::veS01_01_00;
  QString IdEmpregador;
  QString IdTransmissor;
  TEmpregador TipoEmpregador = TEmpregador::tePessoaJuridica;
  // The employer's tax classification (its S-1000 classTrib) when the road
  // that signs knows the company; empty otherwise. Never stored: the layout
  // rules read it before signing.
  QString ClassTrib;
  // The largest answer of the government read, in bytes (20 MB): a bigger
  // one is refused before it fills the memory.
  qint64 TamanhoMaximoRetorno = 20 * 1024 * 1024;
};

class TArquivosConfeSocial : public dfe::TArquivosConf {
 public:
  using dfe::TArquivosConf::TArquivosConf;
  void Percorre(dfe::TVisitanteConf& visitante) override;

  // Kept for the callers' forms; no eSocial operation reads it.
  bool EmissaoPatheSocial = false;
  // Base folder of the saved event files (PathSalvar when empty).
  QString PatheSocial;

  // The folder of the event files of `inscricao` at `data`, made when missing.
  QString MontaPatheSocial(const QString& inscricao, const QDate& data) const;

  // Where the schemas of `versao` are read: PathSchemas when set, else the
  // folder of that layout among the schemas shipped beside the programs
  // ("esquemas/v_S_01_02_00"), so an empty setting follows VersaoDF.
  QString PastaDosSchemas(TVersaoeSocial versao) const;
};

class TConfiguracoeseSocial : public dfe::TConfiguracoes {
 public:
  TConfiguracoeseSocial();

  TGeralConfeSocial& Geral() { return static_cast<TGeralConfeSocial&>(dfe::TConfiguracoes::Geral()); }
  TArquivosConfeSocial& Arquivos() { return static_cast<TArquivosConfeSocial&>(dfe::TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<dfe::TGeralConf> CriaGeral() override;
  std::unique_ptr<dfe::TArquivosConf> CriaArquivos() override;
};
