/*
 * Turns a row of the report table into the form that prints it, and registers each row with the
 * dispatcher. The form name in the row's settings picks the special forms; the remaining rows go
 * by Listagem, or to the payroll form when they have none. Title, letter and template mask are set
 * before the form is shown. The yearly holiday listing uses the same path, but fills in the form
 * and starts the printing itself.
 */
#include "reports/forms/RegistroDosRelatorios.h"

#include <QLabel>

#include "datamodules/ArqMenus.h"
#include "foundation/forms/EditorDeData.h"
#include "reports/RelatoriosPorCodigo.h"
#include "reports/forms/GuiaINSS.h"
#include "reports/forms/ListaDeFuncionarios.h"
#include "reports/forms/ListaDepartamentos.h"
#include "reports/forms/ListaEventos.h"
#include "reports/forms/ListaFolhaAnalitica.h"
#include "reports/forms/ListaFuncionarios.h"
#include "reports/forms/RelacaoFGTS.h"
#include "reports/forms/RelacaoGRRF.h"
#include "reports/forms/RelacaoInformRend.h"
#include "reports/forms/RelacaoRAIS.h"
#include "reports/forms/RelacaoSegDesemp.h"

TFormularioDeRelatorio* CriaFormularioDoRelatorio(const TRelatorioPorCodigo& r) {
  const TAjustesDoFormulario& a = *r.Ajustes;
  // The two files of a dismissed worker: no template, the end-date rule.
  if (a.Formulario == QLatin1String("TPreparaRelacaoGRRF") || a.Formulario == QLatin1String("TPreparaSeguroDesemprego")) {
    // Both forms share this base, so the settings below are written once for the two.
    TFormularioDoDesligado* form = nullptr;
    if (a.Formulario == QLatin1String("TPreparaRelacaoGRRF"))
      form = new TPreparaRelacaoGRRF;
    else
      form = new TPreparaSeguroDesemprego;
    form->Label5->setText(a.Titulo);
    form->mLabelTipoMovto->setText(a.Letra);
    if (a.AjustaDataFinal) form->AjustaDataFinal();
    return form;
  }
  if (a.Formulario == QLatin1String("TPreparaRelacaoRAIS")) {
    auto* rais = new TPreparaRelacaoRAIS;
    rais->Label5->setText(a.Titulo);
    rais->mLabelTipoMovto->setText(a.Letra);
    rais->PreparaFormulario(a.Mascara, a.ModeloPadrao);
    return rais;
  }
  if (a.Formulario == QLatin1String("TPreparaGuiaINSS") || a.Formulario == QLatin1String("TPreparaInformeRendimentos") ||
      a.Formulario == QLatin1String("TPreparaRelacaoFGTS")) {
    TFormularioDeRelatorio* form = nullptr;
    if (a.Formulario == QLatin1String("TPreparaGuiaINSS")) {
      auto* guia = new TPreparaGuiaINSS;
      guia->mLabelTipoMovto->setText(a.Letra);
      form = guia;
    } else if (a.Formulario == QLatin1String("TPreparaRelacaoFGTS")) {
      auto* sefip = new TPreparaRelacaoFGTS;
      sefip->mLabelTipoMovto->setText(a.Letra);
      form = sefip;
    } else {
      form = new TPreparaInformeRendimentos;
    }
    form->Label5->setText(a.Titulo);
    form->PreparaFormulario(a.Mascara, a.ModeloPadrao);
    return form;
  }
  // A row without Listagem is a payroll sheet or receipt, and this form applies all its settings
  // by itself.
  if (!r.Listagem) {
    auto* form = new TListagemDaFolhaAnalitica;
    form->AplicaAjustes(a);
    return form;
  }
  TFormularioDeRelatorio* form = nullptr;
  switch (*r.Listagem) {
    case TListagem::Eventos: form = new TListagemDosEventos; break;
    case TListagem::Departamentos: form = new TListagemDosDepartamentos; break;
    case TListagem::Funcionarios: form = new TListagemDosFuncionarios; break;
  }
  form->Label5->setText(a.Titulo);
  form->PreparaFormulario(a.Mascara, a.ModeloPadrao);
  return form;
}

void RegistraRelatorios() {
  for (const TRelatorioPorCodigo& r : RelatoriosPorCodigo()) {
    // The dependants listing has no menu item of its own.
    if (r.Codigo == kTodosOsCodigos) continue;
    // The lambda keeps a reference to the row, so the table has to outlive the registration.
    RegistraComando(r.Despachante, r.Codigo, [&r](const TComando&) { CriaFormularioDoRelatorio(r)->Mostra(); });
  }
  DefineListagemAnualDeFerias([](const QString& codigo, const QDate& admissao, const QDate& fimDaCompetencia) {
    const TRelatorioPorCodigo* ferias = RelatorioPorCodigo(QStringLiteral("310"));
    if (!ferias) return;
    // The cast holds only while row 310 names none of the special forms and has no Listagem;
    // changing that row means changing this line.
    auto* form = static_cast<TListagemDaFolhaAnalitica*>(CriaFormularioDoRelatorio(*ferias));
    form->Mostra();
    // The fields are filled only after the form is shown with its tables open, since opening them
    // sets the period to the current month.
    if (!form->TabelasAbertas()) return;
    form->mDataInicial->DefineData(admissao);
    form->mDataFinal->DefineData(fimDaCompetencia);
    // The same code at both ends limits the listing to one employee.
    form->mFuncionarioInicial->DefineCodigo(codigo);
    form->mFuncionarioFinal->DefineCodigo(codigo);
    form->SelecionaModelo(QStringLiteral("Folha de Ferias - Listagem Anual"));
    // Comes last, because it works from the dates, codes and template set above.
    form->mBotaoOkClick(false);
  });
}
