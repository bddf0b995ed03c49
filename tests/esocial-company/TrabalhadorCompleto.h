#pragma once

// A worker of the company's register with every field his admission (S-2200)
// or his start without a bond (S-2300) needs: his person and address, his
// contract, the union of his category with its CNPJ and his job with its CBO.
class TEmpresaTemporaria;

// The worker `id` (already in TRABALHADOR) completed; the union and the job
// are added to the registers when missing.
void CompletaTrabalhador(const TEmpresaTemporaria& empresa, int id);
