#include "registers/RotinasDosCadastros.h"

#include <QDateTime>
#include <QDir>

#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Textos.h"
#include "registers/CadEmpresa.h"
#include "registers/PacoteDeDadosXML.h"
#include "registers/RegistrosDaEmpresa.h"

namespace {

// The company registers' locate: no re-read first, the edit dataset follows.
constexpr Registros::TComoLocalizar kComoLocalizar{false, true, false};

QString Texto(const TCursorDeDados& linha, const char* coluna) {
  const QVariant v = linha.Valor(QLatin1String(coluna));
  return v.isNull() ? QString() : v.toString();
}
QDate Data(const TCursorDeDados& linha, const char* coluna) { return linha.Valor(QLatin1String(coluna)).toDate(); }
qint32 Inteiro(const TCursorDeDados& linha, const char* coluna) {
  return linha.Valor(QLatin1String(coluna)).toInt();
}

bool SemLinha(const TCursorDeDados& pesquisa) { return !pesquisa.Ativa() || pesquisa.Fim() || pesquisa.Linha() < 0; }

}  // namespace

bool ClssCadCargosLocaliza(const QString& campo, const QVariant& valor) {
  TDMDaEmpresa& dm = DMDaEmpresa();
  return Registros::LocalizaNoRegistro(dm.TabelaCadCargos(), dm.TabelaPesquisaCadCargos(), campo, valor,
                                       kComoLocalizar);
}

bool ClssCadLotacaoTributLocaliza(const QString& campo, const QVariant& valor) {
  TDMDaEmpresa& dm = DMDaEmpresa();
  return Registros::LocalizaNoRegistro(dm.TabelaCadLotacaoTribut(), dm.TabelaPesquisaCadLotacaoTribut(), campo,
                                       valor, kComoLocalizar);
}

void ClssCadCargosLeRegistro(TClssCadCargos& cargo) {
  const TTabelaDePesquisa& p = DMDaEmpresa().TabelaPesquisaCadCargos();
  if (SemLinha(p)) {
    cargo.Descricao = QStringLiteral("(Cargo Não Encontrado)");
    return;
  }
  cargo.Encontrado = true;
  cargo.Id = Inteiro(p, "IDCARGO");
  cargo.Codigo = Texto(p, "CODIGO");
  cargo.Descricao = Texto(p, "DESCRICAO");
  cargo.CBO = Texto(p, "CBO");
  cargo.AcumulaCargo = Texto(p, "ACUMULACARGO");
  cargo.ContagemTempoEspecial = Texto(p, "CONTAGEMTEMPOESPECIAL");
  cargo.DedicExclusiva = Texto(p, "DEDICEXCLUSIVA");
  cargo.NrLeiCargo = Texto(p, "NRLEICARGO");
  cargo.DataLei = Data(p, "DATALEI");
  cargo.SituacaoGeradaPelaLei = Texto(p, "SITUACAOGERADAPELALEI");
  cargo.IniValidade = Data(p, "INIVALIDADE");
  cargo.FimValidade = Data(p, "FIMVALIDADE");
  cargo.ESocialStatus = Texto(p, "ESOCIALSTATUS");
  cargo.ESocialDataStatus = Data(p, "ESOCIALDATASTATUS");
  cargo.ESocialIdXml = Texto(p, "ESOCIALIDXML");
  cargo.ESocialRecibo = Texto(p, "ESOCIALRECIBO");
}

void ClssCadLotacaoTributLeRegistro(TClssCadLotacaoTribut& lotacao) {
  const TTabelaDePesquisa& p = DMDaEmpresa().TabelaPesquisaCadLotacaoTribut();
  if (SemLinha(p)) {
    lotacao.Descricao = QStringLiteral("(Lotacao Tributaria Não Encontrada)");
    return;
  }
  lotacao.Encontrado = true;
  lotacao.Id = Inteiro(p, "IDLOTACAO");
  lotacao.Codigo = Texto(p, "CODIGO");
  lotacao.Descricao = Texto(p, "DESCRICAO");
  lotacao.TipoLotacao = Texto(p, "TIPOLOTACAO");
  lotacao.TpInsc = Texto(p, "TPINSC");
  lotacao.Inscri = Texto(p, "INSCRI");
  lotacao.FPAS = Texto(p, "FPAS");
  lotacao.CodTerceiros = Texto(p, "CODTERCEIROS");
  lotacao.CodTercsSusp = Texto(p, "CODTERCSSUSP");
  lotacao.TpInscContrat = Texto(p, "TPINSCCONTRAT");
  lotacao.InscriContrat = Texto(p, "INSCRICONTRAT");
  lotacao.TpInscProp = Texto(p, "TPINSCPROP");
  lotacao.InscriProp = Texto(p, "INSCRIPROP");
  lotacao.IniValidade = Data(p, "INIVALIDADE");
  lotacao.FimValidade = Data(p, "FIMVALIDADE");
  lotacao.ESocialStatus = Texto(p, "ESOCIALSTATUS");
  lotacao.ESocialDataStatus = Data(p, "ESOCIALDATASTATUS");
  lotacao.ESocialIdXml = Texto(p, "ESOCIALIDXML");
  lotacao.ESocialRecibo = Texto(p, "ESOCIALRECIBO");
}

void ClssCadHorariosLeRegistro(TClssCadHorarios& horario) {
  const TTabelaDePesquisa& p = DMDaEmpresa().TabelaPesquisaCadHorarios();
  if (SemLinha(p)) return;
  horario.Id = Inteiro(p, "IDHORARIO");
  horario.Codigo = Texto(p, "CODIGO");
  horario.Descricao = Texto(p, "DESCRICAO");
  horario.HrEntr = Texto(p, "HRENTR");
  horario.HrSaida = Texto(p, "HRSAIDA");
  horario.DurJornada = Inteiro(p, "DURJORNADA");
  horario.PerHorFlex = Texto(p, "PERHORFLEX");
  horario.TpIntervalo = Texto(p, "TPINTERVALO");
  horario.DurIntervalo = Inteiro(p, "DURINTERVALO");
  horario.IniIntervalo = Texto(p, "INIINTERVALO");
  horario.TermIntervalo = Texto(p, "TERMINTERVALO");
  horario.IniValidade = Data(p, "INIVALIDADE");
  horario.FimValidade = Data(p, "FIMVALIDADE");
  horario.ESocialStatus = Texto(p, "ESOCIALSTATUS");
  horario.ESocialDataStatus = Data(p, "ESOCIALDATASTATUS");
  horario.ESocialIdXml = Texto(p, "ESOCIALIDXML");
  horario.ESocialRecibo = Texto(p, "ESOCIALRECIBO");
}

bool ClssCadGrupoContabilLocaliza(const QString& campo, const QVariant& valor) {
  TDMDaEmpresa& dm = DMDaEmpresa();
  return Registros::LocalizaNoRegistro(dm.TabelaCadGruposContabeis(), dm.TabelaPesquisaCadGruposContabeis(), campo,
                                       valor, kComoLocalizar);
}

void ClssCadGrupoContabilInsereRegistro(TClssCadGrupoContabil& grupo) {
  grupo.Id = Registros::InsereNoRegistro(DMDaEmpresa().TabelaCadGruposContabeis()).toInt();
}

bool ClssCadGrupoContabilLeRegistro(TClssCadGrupoContabil& grupo) {
  const TTabelaDePesquisa& p = DMDaEmpresa().TabelaPesquisaCadGruposContabeis();
  if (SemLinha(p)) return false;
  grupo.Id = Inteiro(p, "IDGRUPOCONTAB1");
  grupo.TipoMovto = Texto(p, "TIPOMOVTO");
  grupo.Formula = Texto(p, "FORMULA");
  grupo.Debitar = Texto(p, "DEBITAR");
  grupo.Creditar = Texto(p, "CREDITAR");
  grupo.Observacao = AllTrim(Texto(p, "OBSERVACAO"));
  return true;
}

namespace {

void GravaCamposDoGrupo(const TClssCadGrupoContabil& grupo, TTabela& t) {
  if (grupo.Id > 0) t.DefineValor(QStringLiteral("IDGRUPOCONTAB1"), grupo.Id);
  t.DefineValor(QStringLiteral("TIPOMOVTO"), grupo.TipoMovto);
  t.DefineValor(QStringLiteral("FORMULA"), grupo.Formula);
  t.DefineValor(QStringLiteral("DEBITAR"), grupo.Debitar);
  t.DefineValor(QStringLiteral("CREDITAR"), grupo.Creditar);
  t.DefineValor(QStringLiteral("OBSERVACAO"), grupo.Observacao);
}

}  // namespace

bool ClssCadGrupoContabilGravaRegistro(const TClssCadGrupoContabil& grupo) {
  TTabela& t = DMDaEmpresa().TabelaCadGruposContabeis();
  GravaCamposDoGrupo(grupo, t);
  return Registros::GravaNoRegistro(Registros::TModulo::Empresa, t);
}

bool ImportaGruposContabeisXML(const QString& arquivo) {
  const TPacoteDeDados pacote = TPacoteDeDados::Le(arquivo);
  AvisoAoUsuario(QStringLiteral("Atenção: pronto para inciar a importação"));
  auto valor = [&pacote](const QVariantList& linha, const char* coluna) {
    const int i = pacote.IndiceDaColuna(QLatin1String(coluna));
    return i < 0 || linha.at(i).isNull() ? QString() : linha.at(i).toString();
  };

  TTabela& t = DMDaEmpresa().TabelaCadGruposContabeis();
  // The rows wait in memory and go to the database together at the end:
  // a refused row must not leave half a file imported.
  auto gravaJa = std::move(t.AfterPost);
  t.AfterPost = nullptr;
  bool gravou = false;
  try {
    for (const QVariantList& linha : pacote.Linhas) {
      TClssCadGrupoContabil grupo;
      grupo.TipoMovto = valor(linha, "TIPOMOVTO");
      grupo.Formula = valor(linha, "FORMULA");
      grupo.Debitar = valor(linha, "DEBITAR");
      grupo.Creditar = valor(linha, "CREDITAR");
      grupo.Observacao = AllTrim(valor(linha, "OBSERVACAO"));
      // The file's key is another installation's: the insert gives a new one.
      ClssCadGrupoContabilInsereRegistro(grupo);
      GravaCamposDoGrupo(grupo, t);
      if (!Registros::GravaNoRegistro(Registros::TModulo::Empresa, t)) throw EErroDeBanco(QString());
    }
    gravou = t.AplicaAlteracoes();
  } catch (...) {
    t.AfterPost = std::move(gravaJa);
    if (t.EmInsercao() || t.EmEdicao()) t.Cancela();
    t.Reler();
    throw;
  }
  t.AfterPost = std::move(gravaJa);
  if (!gravou) {
    t.Reler();
    return false;
  }
  t.RelerGravadas();
  AvisoAoUsuario(QStringLiteral("Concluida a importação!"));
  return true;
}

bool ExportaGruposContabeisXML() {
  const TClssCadEmpresa& empresa = EmpresaAtual();
  const QString base = empresa.BDDaEmpresa.PastaBase;
  const QString pasta = base + QStringLiteral("Exporta");
  if (base.isEmpty() || !QDir().mkpath(pasta)) {
    AvisoAoUsuario(QStringLiteral("Erro: não achei o diretorio temporário de exportacao"));
    return false;
  }
  const std::shared_ptr<TDadosDaTabela> dados = DMDaEmpresa().TabelaCadGruposContabeis().Linhas();
  TPacoteDeDados pacote = TPacoteDeDados::DasColunas(dados->Colunas());
  for (int i = 0; i < dados->Quantidade(); ++i) pacote.AdicionaLinha(dados->Valores(i));
  const QString arquivo = pasta + QStringLiteral("/GrupoContabil") + empresa.Codigo.trimmed() + QStringLiteral(".XML");
  pacote.Grava(arquivo);
  AvisoAoUsuario(QStringLiteral("Concluido! gravado ") + arquivo);
  return true;
}
