#include "esocial/framework/ConfiguracoeseSocial.h"

#include <QDir>

#include "esocial/dfe/EsquemasInstalados.h"

QStringList NomesDeTEmpregador() {
  return {QStringLiteral("tePessoaJuridica"),
          QStringLiteral("teOrgaoPublico"),
          QStringLiteral("tePessoaFisica"),
          QStringLiteral("teOrgaoPublicoExecutivoFederal"),
          QStringLiteral("teOrgaoPublicoLegislativoFederal"),
          QStringLiteral("teOrgaoPublicoJudiciarioFederal"),
          QStringLiteral("teOrgaoPublicoAutonomoFederal")};
}

QStringList NomesDeTVersaoeSocial() {
  QStringList nomes;
  for (int i = static_cast<int>(TVersaoeSocial::ve02_04_01); i <= static_cast<int>(TVersaoeSocial::veS01_02_00); ++i)
    nomes.append(IdentificadorDaVersaoeSocial(static_cast<TVersaoeSocial>(i)));
  return nomes;
}

void TGeralConfeSocial::Percorre(dfe::TVisitanteConf& v) {
  dfe::TGeralConf::Percorre(v);
  v.Secao(Dono().SessaoIni);
  v.Enumeracao(QStringLiteral("VersaoDF"), NomesDeTVersaoeSocial(), [this] { return static_cast<int>(VersaoDF); },
               [this](int x) { VersaoDF = static_cast<TVersaoeSocial>(x); });
  v.Texto(QStringLiteral("IdTransmissor"), [this] { return IdTransmissor; },
          [this](const QString& x) { IdTransmissor = x; });
  v.Texto(QStringLiteral("IdEmpregador"), [this] { return IdEmpregador; },
          [this](const QString& x) { IdEmpregador = x; });
  v.Enumeracao(QStringLiteral("TipoEmpregador"), NomesDeTEmpregador(),
               [this] { return static_cast<int>(TipoEmpregador); },
               [this](int x) { TipoEmpregador = static_cast<TEmpregador>(x); });
  v.Inteiro(QStringLiteral("TamanhoMaximoRetorno"), [this] { return TamanhoMaximoRetorno; },
            [this](qint64 x) { TamanhoMaximoRetorno = x > 0 ? x : 20 * 1024 * 1024; });
  v.Secao(NomeDoGrupo());
}

void TArquivosConfeSocial::Percorre(dfe::TVisitanteConf& v) {
  dfe::TArquivosConf::Percorre(v);
  v.Secao(Dono().SessaoIni);
  v.Booleano(QStringLiteral("EmissaoPatheSocial"), [this] { return EmissaoPatheSocial; },
             [this](bool x) { EmissaoPatheSocial = x; });
  v.Texto(QStringLiteral("PatheSocial"), [this] { return PatheSocial; },
          [this](const QString& x) { PatheSocial = x; });
  v.Secao(NomeDoGrupo());
}

QString TArquivosConfeSocial::MontaPatheSocial(const QString& inscricao, const QDate& data) const {
  const QString modelo = QStringLiteral("eSocial");
  return GetPath(PatheSocial.isEmpty() ? PathSalvar : PatheSocial, modelo, inscricao, data, modelo);
}

QString TArquivosConfeSocial::PastaDosSchemas(TVersaoeSocial versao) const {
  if (!PathSchemas.isEmpty()) return PathSchemas;
  const QString instalados = dfe::PastaDosEsquemasInstalados();
  return instalados.isEmpty() ? QString() : QDir(instalados).filePath(VersaoeSocialToStr(versao));
}

TConfiguracoeseSocial::TConfiguracoeseSocial() {
  SessaoIni = QStringLiteral("eSocial");
  NomeDoRecursoDeServicos = QStringLiteral("eSocialServicos");
}

std::unique_ptr<dfe::TGeralConf> TConfiguracoeseSocial::CriaGeral() {
  return std::make_unique<TGeralConfeSocial>(*this);
}

std::unique_ptr<dfe::TArquivosConf> TConfiguracoeseSocial::CriaArquivos() {
  return std::make_unique<TArquivosConfeSocial>(*this);
}
