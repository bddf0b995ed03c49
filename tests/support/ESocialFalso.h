#pragma once

#include <QString>
#include <QStringList>

#include "datamodules/ArqMenus.h"
#include "esocial-company/FormCriarESocial.h"

// Stands in for the eSocial generation form while a test runs: every form
// made records what it was asked into `Chamadas` ("cria 2200", "S-1010 N-12|").
class TESocialFalso {
 public:
  TESocialFalso() {
    DefineFormCriarESocial([this]() -> IFormCriarESocial* { return new Form(Chamadas); });
  }
  ~TESocialFalso() { DefineFormCriarESocial({}); }
  TESocialFalso(const TESocialFalso&) = delete;
  TESocialFalso& operator=(const TESocialFalso&) = delete;

  QStringList Chamadas;

 private:
  struct Form final : IFormCriarESocial {
    explicit Form(QStringList& c) : chamadas(c) {}
    void PreparaFormulario() override {}
    void EscondePanelOpcoes() override {}
    void LimpaEventos() override {}
    void Cria(int codigo) override { chamadas << QStringLiteral("cria ") + QString::number(codigo); }
    void CriaS1010(const QString& a, const QString& b) override { chamadas << QStringLiteral("S-1010 ") + a + "-" + b; }
    void CriaS1200(TClssMovtoFuncionarioCtrl&, TClssLogDeProcesso&) override {}
    void CriaS2299(TClssMovtoFuncionarioCtrl&, TClssLogDeProcesso&) override {}
    bool Visivel() const override { return true; }
    void Fecha() override { delete this; }
    QStringList& chamadas;
  };
};
