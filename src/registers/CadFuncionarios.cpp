#include "registers/CadFuncionarios.h"

#include "datamodules/uDMEmpresa.h"
#include "foundation/DataZero.h"
#include "registers/FuncionariosDaEmpresa.h"

TClssCadFuncionarios::TClssCadFuncionarios() { Limpa(); }

TClssCadFuncionarios::~TClssCadFuncionarios() = default;

void TClssCadFuncionarios::Limpa() {
  TClssRegistro::Limpa();
  Id = 0;
  ESocial.Limpa();
  Perfil.Limpa();
  Dependentes.clear();
  Cargo.Limpa();
  Departamento.Limpa();
  SindicatoCategoria.Limpa();
  SindicatoFiliacao.Limpa();
  InstituicaoDeEnsino.Limpa();
  AgenteDeIntegracao.Limpa();
  Itinerario1.Limpa();
  Itinerario2.Limpa();
  ContaBancaria.Limpa();
  Rescisao.Limpa();

  for (QString* t : {&Codigo, &Nome, &CPFCNPJSoNumeros, &Observacao, &RaisVinculo, &CatNoFGTS, &SefipExpostoAgtNocivo,
                     &FiliadoASindicato, &RaisTrabalhoParcial, &RaisTeletrabalho, &RaisTrabalhoIntermitente,
                     &RaisVinculoAprendizGravida, &EventosMensais, &AfastamentoMotivo, &Demitido})
    t->clear();
  Admissao = AquisitivoFerias = AfastamentoRetorno = ESocialDataStatus = DataZero();
  NumDiasContrato = ContratoProrrogacao = IdLotacao = CargaDia = CargaHora = 0;
  SalarioFixo = Moeda();
  RecebeOutraEmpresa = false;
  ESocialStatus = QStringLiteral("1");
}

void TClssCadFuncionarios::Copia(const TClssCadFuncionarios& o) {
  CopiaRegistro(o);
  ESocial.Copia(o.ESocial);
  Perfil.Copia(o.Perfil);
  Cargo.Copia(o.Cargo);
  Departamento.Copia(o.Departamento);
  SindicatoCategoria.Copia(o.SindicatoCategoria);
  SindicatoFiliacao.Copia(o.SindicatoFiliacao);
  InstituicaoDeEnsino.Copia(o.InstituicaoDeEnsino);
  AgenteDeIntegracao.Copia(o.AgenteDeIntegracao);
  Itinerario1.Copia(o.Itinerario1);
  Itinerario2.Copia(o.Itinerario2);
  ContaBancaria.Copia(o.ContaBancaria);
  Rescisao.Copia(o.Rescisao);

  Codigo = o.Codigo;
  Nome = o.Nome;
  CPFCNPJSoNumeros = o.CPFCNPJSoNumeros;
  Observacao = o.Observacao;
  Admissao = o.Admissao;
  NumDiasContrato = o.NumDiasContrato;
  ContratoProrrogacao = o.ContratoProrrogacao;
  RaisVinculo = o.RaisVinculo;
  CatNoFGTS = o.CatNoFGTS;
  SefipExpostoAgtNocivo = o.SefipExpostoAgtNocivo;
  IdLotacao = o.IdLotacao;
  FiliadoASindicato = o.FiliadoASindicato;
  RaisTrabalhoParcial = o.RaisTrabalhoParcial;
  RaisTeletrabalho = o.RaisTeletrabalho;
  RaisTrabalhoIntermitente = o.RaisTrabalhoIntermitente;
  RaisVinculoAprendizGravida = o.RaisVinculoAprendizGravida;
  CargaDia = o.CargaDia;
  CargaHora = o.CargaHora;
  SalarioFixo = o.SalarioFixo;
  RecebeOutraEmpresa = o.RecebeOutraEmpresa;
  EventosMensais = o.EventosMensais;
  AquisitivoFerias = o.AquisitivoFerias;
  AfastamentoMotivo = o.AfastamentoMotivo;
  AfastamentoRetorno = o.AfastamentoRetorno;
  Demitido = o.Demitido;
  ESocialStatus = o.ESocialStatus;
  ESocialDataStatus = o.ESocialDataStatus;

  // New dependants: the copy may be written for another worker, so the
  // keys of the source's rows must not travel with them.
  Dependentes.clear();
  for (const auto& d : o.Dependentes) {
    auto novo = std::make_unique<TClssCadDependente>();
    novo->TpDep = d->TpDep;
    novo->NmDep = d->NmDep;
    novo->DtNascto = d->DtNascto;
    novo->CPFDep = d->CPFDep;
    novo->DepIRRF = d->DepIRRF;
    novo->DepSF = d->DepSF;
    novo->IncTrab = d->IncTrab;
    Dependentes.push_back(std::move(novo));
  }
}

bool TClssCadFuncionarios::GravaStatusESocial() { return GravaStatusESocialFuncionario(*this); }

bool TClssCadFuncionarios::GravaAquisitivoFerias() { return ::GravaAquisitivoFerias(*this); }

bool TClssCadFuncionarios::GravaSalario() { return GravaSalarioFuncionario(*this); }

QString TClssCadFuncionarios::GrauInstrucaoGRRF(const QString& grau) {
  if (grau.size() == 2 && grau >= QLatin1String("01") && grau <= QLatin1String("09")) return grau;
  if (grau == QLatin1String("10")) return QStringLiteral("09");
  if (grau == QLatin1String("11")) return QStringLiteral("10");
  if (grau == QLatin1String("12") || grau == QLatin1String("13")) return QStringLiteral("11");
  return QStringLiteral("00");
}

QString TClssCadFuncionarios::GrauInstrucaoRAIS(const QString& grau) {
  if (grau.size() == 2 && grau >= QLatin1String("01") && grau <= QLatin1String("09")) return grau;
  if (grau == QLatin1String("10") || grau == QLatin1String("11") || grau == QLatin1String("12") ||
      grau == QLatin1String("13"))
    return QStringLiteral("09");
  return QString();
}

TTabela& TClssCadFuncionarios::Tabela() const { return DMDaEmpresa().TabelaCadFuncionarios(); }

TTabelaDePesquisa& TClssCadFuncionarios::TabelaPesquisa() const {
  return DMDaEmpresa().TabelaPesquisaCadFuncionarios();
}

void TClssCadFuncionarios::LeCampos(const TCursorDeDados& /*linha*/) { ClssCadFuncionariosLeRegistro(*this); }
